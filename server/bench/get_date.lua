-- wrk: the competition's date request.
wrk.method = "POST"
wrk.body = "action=get_date"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.path = "/Pondrix/competition.php"

-- wrk: the current day's rankings (the top 100 of a million players) as a seeded player.
wrk.method = "POST"
wrk.body = "action=receive_rankings&specific_action=receive_current_date&date_type=D" ..
  "&id_date=100000000042%7C2016-03-01"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.path = "/Pondrix/competition.php"

-- wrk: each request records a day and month total for a new player, so every one is a
-- write of two entries (and the player's token) that no earlier request made.
local counter = 0
local thread_id = 0

function setup(thread)
  thread:set("thread_id", thread_id)
  thread_id = thread_id + 1
end

function request()
  counter = counter + 1
  local id = string.format("2%02d%09d", thread_id, counter)
  local body = "action=record&id_date=" .. id .. "%7C2016-03-01&id_month=" .. id ..
    "%7C2016-03&name=Bench&score_date=350&score_month=350"
  return wrk.format("POST", "/Pondrix/competition.php",
    { ["Content-Type"] = "application/x-www-form-urlencoded" }, body)
end

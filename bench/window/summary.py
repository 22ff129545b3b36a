"""Summarises the frame logs of bench/window-frames: per run, then min and median of runs."""
import statistics
import sys

out, runs = sys.argv[1], int(sys.argv[2])


def frames(path):
    rows = []
    for line in open(path):
        if line.startswith("#"):
            continue
        parts = line.split(maxsplit=4)
        labels = parts[4].split() if len(parts) > 4 else []
        rows.append((int(parts[0]), float(parts[1]), labels, float(parts[2])))
    return rows


def marks(path):
    """The moments of a log that belong to no frame, by label."""
    found = {}
    for line in open(path):
        if line.startswith("# at "):
            _, _, at, label = line.split(maxsplit=3)
            found[label.strip()] = int(at)
    return found


def at(rows, label):
    return next((r[0] for r in rows if label in r[2]), None)


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


def startup(i):
    rows = frames(f"{out}/startup-{i}.log")
    moments = marks(f"{out}/startup-{i}.log")
    launch = int(open(f"{out}/startup-{i}.log.launch").read())
    ms = lambda t: (t - launch) / 1000
    menu = at(rows, "menu")
    shown = [r[0] for r in rows if r[0] <= menu + 500_000]
    gaps = [(b - a) / 1000 for a, b in zip(shown, shown[1:])]
    return {
        # Logs of builds before the moments of their own carry them as frame labels.
        "clock starts": ms(moments.get("clock", at(rows, "clock"))),
        "window and renderer made": ms(moments.get("runtime", at(rows, "runtime"))),
        "first frame shown": ms(rows[0][0]),
        "intro shown": ms(at(rows, "intro")),
        "menu open after 6.7 s": ms(menu) - 6700,
        "longest start-up frame": max(gaps),
        "start-up frames over 33 ms": float(sum(g > 33 for g in gaps)),
    }


def swipes(i):
    rows = frames(f"{out}/swipes-{i}.log")
    begin, end = at(rows, "swipes"), at(rows, "end")
    shown = [r[0] for r in rows if begin <= r[0] <= end]
    gaps = [(b - a) / 1000 for a, b in zip(shown, shown[1:])]
    work = [r[1] for r in rows if begin < r[0] <= end]
    show = [r[3] for r in rows if begin < r[0] <= end]
    return {
        "swipe seconds": (end - begin) / 1e6,
        "frame median ms": statistics.median(gaps),
        "frame p99 ms": percentile(gaps, 99),
        "fps": len(gaps) / ((end - begin) / 1e6),
        "work median ms": statistics.median(work),
        "work p99 ms": percentile(work, 99),
        "showing median ms": statistics.median(show),
    }


for name, measure in (("start-up (ms from process start)", startup), ("swipes, board 42", swipes)):
    results = [measure(i) for i in range(1, runs + 1)]
    print(name)
    for key in results[0]:
        values = [r[key] for r in results]
        runs_text = " ".join(f"{v:8.1f}" for v in values)
        print(f"  {key:28} min {min(values):8.1f}  median {statistics.median(values):8.1f}  runs {runs_text}")

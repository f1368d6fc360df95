#!/usr/bin/env python3
# Runs the built yarrowmind-book and checks what it prints: the JSON tables, the
# plain book against those tables, and the exit status for each kind of call.
import json
import os
import subprocess
import sys

WIDTH = 78


def run(tool, args, stdout=subprocess.PIPE):
    return subprocess.run([tool] + args, stdout=stdout, stderr=subprocess.PIPE, timeout=60)


def load_tables(tool):
    result = run(tool, ["--json"])
    if result.returncode != 0 or result.stderr:
        fail(f"--json exited {result.returncode}: {result.stderr.decode(errors='replace')}")
    return json.loads(result.stdout.decode("utf-8"))


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def check_json(tool):
    tables = load_tables(tool)
    expect(isinstance(tables, dict), "top level is not an object")
    expect(sorted(tables) == ["images", "judgements", "lines", "names"],
           f"keys are {sorted(tables)}")
    for key, count in (("names", 64), ("judgements", 64), ("images", 64), ("lines", 384)):
        expect(len(tables[key]) == count, f"{key} has {len(tables[key])} entries")
        expect(all(isinstance(s, str) for s in tables[key]), f"{key} holds a non-string")
        for slot, text in enumerate(tables[key]):
            expect(text.count("\n") == text.count("\r\n"), f"{key}[{slot}] lost its CR LF breaks")
    expect(tables["names"][0] == "The Creative", f"names[0] is {tables['names'][0]!r}")
    expect(tables["names"][63] == "Before Completion", f"names[63] is {tables['names'][63]!r}")
    expect(tables["lines"][0].startswith("Changing line 1:\r\n"),
           f"lines[0] starts {tables['lines'][0][:30]!r}")


def hexagram_parts(tables, n):
    parts = [tables["judgements"][n - 1], tables["images"][n - 1]]
    parts += tables["lines"][(n - 1) * 6:n * 6]
    return parts


def check_book(tool):
    tables = load_tables(tool)
    result = run(tool, [])
    expect(result.returncode == 0 and not result.stderr,
           f"plain run exited {result.returncode}: {result.stderr.decode(errors='replace')}")
    book = result.stdout.decode("utf-8")
    expect("\r" not in book, "the book carries a carriage return")
    expect(book.startswith("1. The Creative\n===============\n"), f"book opens {book[:40]!r}")

    for number, line in enumerate(book.split("\n"), 1):
        words = line.split()
        expect(len(line) <= WIDTH or len(words) == 1,
               f"book line {number} is {len(line)} columns: {line!r}")

    # Cut the book at the headings, which must come in order, one per hexagram.
    starts = []
    for n, name in enumerate(tables["names"], 1):
        heading = f"{n}. {name}\n{'=' * len(f'{n}. {name}')}\n"
        at = book.find(heading, starts[-1] + 1 if starts else 0)
        expect(at >= 0 and (at == 0 or book[at - 1] == "\n"), f"no heading for hexagram {n}")
        starts.append(at)
    sections = [book[a:b] for a, b in zip(starts, starts[1:] + [len(book)])]

    for n, section in enumerate(sections, 1):
        parts = hexagram_parts(tables, n)
        body = section.split("\n", 2)[2]
        if not any(p.strip() for p in parts):
            expect(body.strip() == "(not yet written)", f"hexagram {n} unwritten but reads {body!r}")
        elif all(p.strip() for p in parts):
            # Wrapping may move words between lines but never lose or add one.
            expected = ["The", "Judgement"] + parts[0].split() + ["The", "Image"]
            for part in parts[1:]:
                expected += part.split()
            expect(body.split() == expected, f"hexagram {n} does not read as its tables")


ARGUMENT_CASES = [
    # arguments, exit status, usage on stdout, usage on stderr
    (["--help"], 0, True, False),
    (["-h"], 0, True, False),
    (["--bogus"], 2, False, True),
    (["json"], 2, False, True),
    ([""], 2, False, True),
    (["--json", "--json"], 2, False, True),
    (["--help", "extra"], 2, False, True),
]


def check_arguments(tool):
    for args, status, usage_out, usage_err in ARGUMENT_CASES:
        result = run(tool, args)
        expect(result.returncode == status, f"{args} exited {result.returncode}, wanted {status}")
        expect((b"Usage:" in result.stdout) == usage_out, f"{args}: usage on stdout is wrong")
        expect((b"Usage:" in result.stderr) == usage_err, f"{args}: usage on stderr is wrong")
        if status == 2:
            expect(not result.stdout, f"{args} wrote to stdout")

    if os.path.exists("/dev/full"):
        for args in ([], ["--json"], ["--help"]):
            with open("/dev/full", "wb") as full:
                result = run(tool, args, stdout=full)
            expect(result.returncode == 1, f"{args} into a full device exited {result.returncode}")
            expect(result.stderr, f"{args} into a full device said nothing")


CHECKS = {"json": check_json, "book": check_book, "arguments": check_arguments}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in CHECKS:
        fail(f"usage: {sys.argv[0]} TOOL {{{'|'.join(CHECKS)}}}")
    CHECKS[sys.argv[2]](sys.argv[1])

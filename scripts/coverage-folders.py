#!/usr/bin/env python3
"""Lines and branches run, per folder of the sources, in the program (all but the build's own
tools) and in all, from gcovr's JSON summary."""
import json
import os
import sys


def percent(covered, total):
    return f"{100.0 * covered / total:5.1f} %" if total else "    - "


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} SUMMARY.json", file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as summary:
        files = json.load(summary)["files"]
    folders = {}
    for entry in files:
        folder = os.path.dirname(entry["filename"]) or "."
        counts = folders.setdefault(folder, [0, 0, 0, 0])
        counts[0] += entry["line_covered"]
        counts[1] += entry["line_total"]
        counts[2] += entry["branch_covered"]
        counts[3] += entry["branch_total"]
    print(f"{'folder':<20} {'lines':>17} {'branches':>17}")
    program = [0, 0, 0, 0]
    total = [0, 0, 0, 0]
    for folder in sorted(folders):
        counts = folders[folder]
        total = [a + b for a, b in zip(total, counts)]
        if not folder.startswith("tools"):
            program = [a + b for a, b in zip(program, counts)]
        show(folder, counts)
    show("the program", program)
    show("all", total)
    return 0


def show(name, counts):
    print(f"{name:<20} {percent(counts[0], counts[1])} {counts[0]:4}/{counts[1]:<4}"
          f" {percent(counts[2], counts[3])} {counts[2]:4}/{counts[3]:<4}")


if __name__ == "__main__":
    sys.exit(main())

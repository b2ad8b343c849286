"""Runs the Debian programs that make the media files, and prints each step."""

import subprocess
import sys


def run(args, **kw):
    """Runs a program; on failure, stops the tool with the program's own message."""
    result = subprocess.run(args, capture_output=True, **kw)
    if result.returncode != 0:
        sys.exit(
            f"make_quiz: {args[0]} failed ({result.returncode}): {' '.join(map(str, args))}\n"
            + result.stderr.decode(errors="replace")
        )
    return result


def progress(message):
    print(message, flush=True)

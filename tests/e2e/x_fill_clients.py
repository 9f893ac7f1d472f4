#!/usr/bin/python3
"""Takes every client slot the X server has, says "full" on stdout, and holds them for the
seconds given (or until stdin closes, with none), so that a start meets a server that turns
connections away."""
import sys
import time

from Xlib import display
from Xlib.error import DisplayError


def main():
    held = []
    try:
        while len(held) < 4096:
            held.append(display.Display())
    except DisplayError:
        pass
    print("full", flush=True)
    if len(sys.argv) > 1:
        time.sleep(float(sys.argv[1]))
    else:
        sys.stdin.read()
    return 0


if __name__ == "__main__":
    sys.exit(main())

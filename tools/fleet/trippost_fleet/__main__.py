import sys

from trippost_fleet.cli import main

if __name__ == "__main__":
    sys.exit(main())

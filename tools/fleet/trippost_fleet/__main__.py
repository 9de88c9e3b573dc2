import sys

from trippost_fleet.cli import main

sys.exit(main())

"""Settings written as text on the command line, NAME=VALUE, typed by the
setting's own type (razazozovu.setting_types)."""

import razazozovu


class InputError(Exception):
    """Bad command-line input: reported in one line, exit status 2."""


def parse_value(name, text):
    types = razazozovu.setting_types()
    if name not in types:
        raise InputError("no setting named %s (trippost settings lists them)" % name)
    kind = types[name]
    try:
        if kind == "bool":
            if text not in ("true", "false"):
                raise ValueError("expected true or false")
            return text == "true"
        if kind in ("int32", "int64"):
            return int(text)
        if kind == "double":
            return float(text)
        return text  # a TransportationType name
    except ValueError as error:
        raise InputError("%s=%s: %s" % (name, text, error)) from None


def split_assignment(text):
    name, equals, value = text.partition("=")
    if not equals or not name or not value:
        raise InputError("%s: expected NAME=VALUE" % text)
    return name, value


# trippost cleans every trip unless given --no-clean; so does the fleet.
CLEANING_SWITCHES = ("isBurstCleaning", "isSpeedCleaning", "isStopDriftCleaning")


def parse_assignments(texts, clean=True):
    """{name: value} from ["NAME=VALUE", ...], checked against the module,
    after the cleaning switches (all on with clean, all off without)."""
    settings = {name: clean for name in CLEANING_SWITCHES}
    for text in texts:
        name, value = split_assignment(text)
        settings[name] = parse_value(name, value)
    check(settings)
    return settings


def parse_grid(texts):
    """[(name, [values...]), ...] from ["NAME=V1,V2,...", ...]."""
    grid = []
    for text in texts:
        name, values = split_assignment(text)
        grid.append((name, [parse_value(name, v) for v in values.split(",")]))
    for name, values in grid:
        for value in values:
            check({name: value})
    return grid


def check(settings):
    """Raises InputError unless the module takes every value."""
    try:
        razazozovu.settings_scope(settings)
    except (KeyError, TypeError, ValueError) as error:
        raise InputError(str(error).strip("'\"")) from None

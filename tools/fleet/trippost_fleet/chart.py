"""An SVG chart of a sweep: precision and recall of the removed points at
every point of the sweep, one column each."""

from xml.sax.saxutils import escape

WIDTH_PER_POINT = 90
HEIGHT = 320
TOP, LEFT, LEGEND = 40, 60, 140
# Labels are drawn at 35 degrees; about 6.6 px a character at 12 px.
CHARACTER_WIDTH = 6.6
LABEL_DOWN, LABEL_ACROSS = 0.58, 0.82
SERIES = (("precision", "#1f77b4"), ("recall", "#d62728"))


def sweep_svg(points, seeds):
    """points: [{"label": text, "figures": eval report}, ...]."""
    plot_width = max(1, len(points)) * WIDTH_PER_POINT
    longest = CHARACTER_WIDTH * max([len(p["label"]) for p in points] + [0])
    width = LEFT + plot_width + max(LEGEND, longest * LABEL_ACROSS)
    height = TOP + HEIGHT + 30 + longest * LABEL_DOWN
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
             'font-family="sans-serif" font-size="12">' % (width, height),
             '<rect width="100%" height="100%" fill="white"/>',
             '<text x="%d" y="24" font-size="15">trippost-fleet sweep: removed points, '
             'seeds 1 to %d</text>' % (LEFT, seeds)]
    parts += _axes(plot_width)
    for name, colour in SERIES:
        parts += _series(points, name, colour)
    parts += _labels(points)
    parts += _legend(plot_width)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def _x(index):
    return LEFT + index * WIDTH_PER_POINT + WIDTH_PER_POINT / 2


def _y(value):
    return TOP + HEIGHT * (1.0 - value)


def _axes(plot_width):
    parts = []
    for tick in range(0, 11, 2):
        value = tick / 10
        parts.append('<line x1="%d" x2="%d" y1="%.1f" y2="%.1f" stroke="#ddd"/>'
                     % (LEFT, LEFT + plot_width, _y(value), _y(value)))
        parts.append('<text x="%d" y="%.1f" text-anchor="end">%.1f</text>'
                     % (LEFT - 6, _y(value) + 4, value))
    return parts


def _series(points, name, colour):
    placed = [(_x(i), _y(p["figures"][name])) for i, p in enumerate(points)
              if p["figures"][name] is not None]
    parts = []
    if len(placed) > 1:
        parts.append('<polyline fill="none" stroke="%s" stroke-width="2" points="%s"/>'
                     % (colour, " ".join("%.1f,%.1f" % xy for xy in placed)))
    parts += ['<circle cx="%.1f" cy="%.1f" r="4" fill="%s"/>' % (x, y, colour)
              for x, y in placed]
    return parts


def _labels(points):
    parts = []
    for i, point in enumerate(points):
        x, y = _x(i), TOP + HEIGHT + 12
        parts.append('<text transform="translate(%.1f,%d) rotate(35)">%s</text>'
                     % (x, y, escape(point["label"])))
    return parts


def _legend(plot_width):
    parts = []
    for row, (name, colour) in enumerate(SERIES):
        y = TOP + 10 + row * 20
        x = LEFT + plot_width + 20
        parts.append('<rect x="%d" y="%d" width="12" height="12" fill="%s"/>' % (x, y - 10, colour))
        parts.append('<text x="%d" y="%d">%s</text>' % (x + 18, y, name))
    return parts

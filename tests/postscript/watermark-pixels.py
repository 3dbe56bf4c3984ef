#!/usr/bin/env python3
"""Where a red watermark landed on rendered pages (PPM files from Ghostscript).

    watermark-pixels.py RES CX CY W H PAGE.ppm...
    watermark-pixels.py --ink RES PAGE.ppm...
    watermark-pixels.py --turn RES PAGE.ppm...

RES is the resolution in pixels per inch. The first form takes the page
centre CX CY and the watermark's box W H in points (angle 0: the box is
centred on the page) and prints one line per page: the page number and
"inside" (red pixels, all within the box, 2 points of tolerance), "none", or
"outside" (red pixels beyond it). The second prints, per page, the page
number and the box of the red ink in points: its centre x and y, its width
and its height ("none" without red ink), so a test can tell where the
watermark sits and which way it runs. The third prints, per page, the page
number, how the page was turned onto the sheet and how the watermark was,
each 0, 90, 180 or 270 (degrees anticlockwise) or "none", and the centre x
and y of the red ink in points. The page's turn is read from a black bar
along its top edge (the test page's own mark), the watermark's from its
text: it must run from a heavy start to a light end (such as "WWW.W"), so
the ink's centre of mass lies towards where the reading starts.
"""
import re
import sys


def read_ppm(path):
    data = open(path, 'rb').read()
    m = re.match(rb'P6(?:\s+|#[^\n]*\n)*(\d+)(?:\s+|#[^\n]*\n)*(\d+)(?:\s+|#[^\n]*\n)*(\d+)\s', data)
    return int(m.group(1)), int(m.group(2)), data[m.end():]


def pixels(path, scale, wanted):
    """The centres of the pixels whose colour is wanted, in points
    (PostScript's y grows upwards)."""
    width, height, px = read_ppm(path)
    for i in range(width * height):
        if wanted(px[3 * i], px[3 * i + 1], px[3 * i + 2]):
            yield (i % width + 0.5) / scale, (height - i // width - 0.5) / scale


def red_pixels(path, scale):
    return pixels(path, scale, lambda r, g, b: r > 200 and g < 90 and b < 90)


def black_pixels(path, scale):
    return pixels(path, scale, lambda r, g, b: r < 90 and g < 90 and b < 90)


def turn_of(points, toward_start):
    """How a mark lies, from its points: a bar along the page's top edge
    (toward_start False: the side of the sheet it lies on) or a line of text
    (toward_start True: the side its heavy start lies on), as 0, 90, 180 or
    270 degrees anticlockwise, and its box's centre."""
    if not points:
        return 'none', None
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    if max(xs) - min(xs) >= max(ys) - min(ys):  # runs across the sheet
        if toward_start:
            return (0 if mx < cx else 180), (cx, cy)
        return (0 if cy > SHEET_CENTRE[1] else 180), (cx, cy)
    if toward_start:
        return (90 if my < cy else 270), (cx, cy)
    return (90 if cx < SHEET_CENTRE[0] else 270), (cx, cy)


# The centre of the A4 sheet the tests print on, in points.
SHEET_CENTRE = (297.5, 421.0)


def turns(res, pages):
    scale = res / 72.0
    for number, path in enumerate(pages, 1):
        page, _ = turn_of(list(black_pixels(path, scale)), False)
        mark, centre = turn_of(list(red_pixels(path, scale)), True)
        print(number, page, mark, '%.1f %.1f' % centre if centre else '')


def boxes(res, pages):
    scale = res / 72.0
    for number, path in enumerate(pages, 1):
        xs, ys = [], []
        for x, y in red_pixels(path, scale):
            xs.append(x)
            ys.append(y)
        if not xs:
            print(number, 'none')
            continue
        print(number, '%.1f %.1f %.1f %.1f' % ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2,
                                                max(xs) - min(xs), max(ys) - min(ys)))


def main():
    if sys.argv[1] == '--ink':
        boxes(float(sys.argv[2]), sys.argv[3:])
        return
    if sys.argv[1] == '--turn':
        turns(float(sys.argv[2]), sys.argv[3:])
        return
    res, cx, cy, w, h = (float(a) for a in sys.argv[1:6])
    scale = res / 72.0
    tol = 2.0 + 72.0 / res
    for number, path in enumerate(sys.argv[6:], 1):
        found, outside = 0, 0
        for x, y in red_pixels(path, scale):
            found += 1
            if abs(x - cx) > w / 2 + tol or abs(y - cy) > h / 2 + tol:
                outside += 1
        print(number, 'none' if not found else 'outside' if outside else 'inside')


if __name__ == '__main__':
    main()

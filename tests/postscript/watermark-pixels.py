#!/usr/bin/env python3
"""Where a red watermark landed on rendered pages (PPM files from Ghostscript).

    watermark-pixels.py RES CX CY W H PAGE.ppm...
    watermark-pixels.py --ink RES PAGE.ppm...

RES is the resolution in pixels per inch. The first form takes the page
centre CX CY and the watermark's box W H in points (angle 0: the box is
centred on the page) and prints one line per page: the page number and
"inside" (red pixels, all within the box, 2 points of tolerance), "none", or
"outside" (red pixels beyond it). The second prints, per page, the page
number and the box of the red ink in points: its centre x and y, its width
and its height ("none" without red ink), so a test can tell where the
watermark sits and which way it runs.
"""
import re
import sys


def read_ppm(path):
    data = open(path, 'rb').read()
    m = re.match(rb'P6(?:\s+|#[^\n]*\n)*(\d+)(?:\s+|#[^\n]*\n)*(\d+)(?:\s+|#[^\n]*\n)*(\d+)\s', data)
    return int(m.group(1)), int(m.group(2)), data[m.end():]


def red_pixels(path, scale):
    """The centres of the red pixels, in points (PostScript's y grows upwards)."""
    width, height, px = read_ppm(path)
    for i in range(width * height):
        r, g, b = px[3 * i], px[3 * i + 1], px[3 * i + 2]
        if r > 200 and g < 90 and b < 90:
            yield (i % width + 0.5) / scale, (height - i // width - 0.5) / scale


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

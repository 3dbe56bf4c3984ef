#!/usr/bin/env python3
"""Where a red watermark landed on rendered pages (PPM files from Ghostscript).

    watermark-pixels.py RES CX CY W H PAGE.ppm...

RES is the resolution in pixels per inch; CX CY the page centre and W H the
watermark's box in points (angle 0: the box is centred on the page). Prints
one line per page: the page number and "inside" (red pixels, all within the
box, 2 points of tolerance), "none", or "outside" (red pixels beyond it).
"""
import re
import sys


def read_ppm(path):
    data = open(path, 'rb').read()
    m = re.match(rb'P6(?:\s+|#[^\n]*\n)*(\d+)(?:\s+|#[^\n]*\n)*(\d+)(?:\s+|#[^\n]*\n)*(\d+)\s', data)
    return int(m.group(1)), int(m.group(2)), data[m.end():]


def main():
    res, cx, cy, w, h = (float(a) for a in sys.argv[1:6])
    scale = res / 72.0
    tol = 2.0 + 72.0 / res
    for number, path in enumerate(sys.argv[6:], 1):
        width, height, px = read_ppm(path)
        found, outside = 0, 0
        for i in range(width * height):
            r, g, b = px[3 * i], px[3 * i + 1], px[3 * i + 2]
            if r > 200 and g < 90 and b < 90:
                found += 1
                x = (i % width + 0.5) / scale
                y = (height - i // width - 0.5) / scale  # PostScript's y grows upwards
                if abs(x - cx) > w / 2 + tol or abs(y - cy) > h / 2 + tol:
                    outside += 1
        print(number, 'none' if not found else 'outside' if outside else 'inside')


if __name__ == '__main__':
    main()

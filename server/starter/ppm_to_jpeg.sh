#!/bin/sh
# Turns every PPM picture in the folder named by $1 into a JPEG of the same name.
set -eu
for picture in "$1"/*.ppm; do
    pnmtojpeg --quality=90 "$picture" > "${picture%.ppm}.jpg"
    rm "$picture"
done

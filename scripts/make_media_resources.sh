#!/usr/bin/env bash
# Remakes the program's own clips and images in resources/ with ffmpeg:
#   base.mp4       the idle loop: a slowly moving colour gradient (6 s, loops seamlessly)
#   offline.mp4    the "no signal" clip: colour bars with a little noise (4 s)
#   watermark.gif  a small light "D" mark on a transparent background
set -euo pipefail
cd "$(dirname "$0")/../resources"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ffmpeg -v error -y -f lavfi \
  -i "nullsrc=s=320x180:r=25:d=6,geq=r='70+50*sin(2*PI*(X/W*0.7+T/6))':g='60+40*sin(2*PI*(Y/H*0.5+X/W*0.3-T/6)+1)':b='120+60*sin(2*PI*(X/W*0.4+Y/H*0.6+T/6)+2)'" \
  -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -profile:v main -movflags +faststart -an base.mp4

ffmpeg -v error -y -f lavfi -i "smptebars=s=320x180:r=25:d=4" \
  -vf "noise=alls=40:allf=t+u,eq=brightness=-0.05" \
  -c:v libx264 -preset veryslow -crf 34 -pix_fmt yuv420p -profile:v main -movflags +faststart -an offline.mp4

# The "D": a bar with a half disc, minus the same shape shrunk inside it.
outer="gte(X,20)*lte(X,48)*gte(Y,16)*lte(Y,80)+gt(X,48)*lte(pow(X-48,2)+pow(Y-48,2),1024)"
inner="gte(X,34)*lte(X,48)*gte(Y,30)*lte(Y,66)+gt(X,48)*lte(pow(X-48,2)+pow(Y-48,2),324)"
ffmpeg -v error -y -f lavfi \
  -i "color=c=black@0:s=96x96:d=0.04,format=rgba,geq=r=235:g=240:b=245:a='200*gt(($outer)*(1-($inner)),0)'" \
  -frames:v 1 -update 1 "$tmp/mark.png"
ffmpeg -v error -y -i "$tmp/mark.png" \
  -vf "split[a][b];[a]palettegen=reserve_transparent=1:max_colors=8[p];[b][p]paletteuse=alpha_threshold=128" \
  watermark.gif

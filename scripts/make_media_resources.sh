#!/usr/bin/env bash
# Remakes the program's own clips and images in resources/ with ffmpeg:
#   base.mp4       the idle loop: a slowly moving colour gradient (6 s, loops seamlessly)
#   offline.mp4    the "no signal" clip: colour bars with a little noise (4 s)
#   watermark.gif  a small light "D" mark on a transparent background
#   base.png       the idle still, shown when base.mp4 is missing: one frame of base.mp4
#   loading.gif    the loading spinner: twelve dots in a ring, the bright one going round
#   default.png    the default channel logo: a small grey screen with a play mark (48x28 at 2x)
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

ffmpeg -v error -y -ss 2 -i base.mp4 -frames:v 1 -update 1 base.png

# Dot k of 12 sits at angle k*30 degrees, radius 16 around the centre; in frame N its grey
# level falls off with its distance behind dot N.
dots=12
k="mod(round((atan2(Y-24\\,X-24)+2*PI)/(2*PI/$dots))\\,$dots)"
dx="(X-24-16*cos($k*2*PI/$dots))"
dy="(Y-24-16*sin($k*2*PI/$dots))"
inside="lte($dx*$dx+$dy*$dy\\,12)"
level="(1-mod(N-$k+$dots*100\\,$dots)/$dots)"
grey="60+195*$level"
ffmpeg -v error -y -f lavfi \
  -i "color=c=black@0:s=48x48:r=12:d=1,format=rgba,geq=r='$grey':g='$grey':b='$grey':a='255*$inside'" \
  -frames:v $dots "$tmp/spin%02d.png"
ffmpeg -v error -y -framerate 12 -i "$tmp/spin%02d.png" \
  -vf "split[a][b];[a]palettegen=reserve_transparent=1:max_colors=32[p];[b][p]paletteuse=alpha_threshold=128" \
  -loop 0 loading.gif

# The screen's frame and stand in grey, the screen dark, the play mark light.
frame="gte(X,10)*lte(X,85)*gte(Y,2)*lte(Y,45)"
stand="gte(X,38)*lte(X,57)*gte(Y,49)*lte(Y,53)+gte(X,45)*lte(X,50)*gte(Y,45)*lte(Y,49)"
screen="gte(X,14)*lte(X,81)*gte(Y,6)*lte(Y,41)"
mark="gte(X,40)*lte(X,58)*lte(abs(Y-23.5),(58-X)*0.55)"
ffmpeg -v error -y -f lavfi \
  -i "color=c=black@0:s=96x56:d=0.04,format=rgba,geq=r='if($mark,220,if($screen,43,138))':g='if($mark,220,if($screen,47,138))':b='if($mark,220,if($screen,55,138))':a='255*gt($frame+$stand,0)'" \
  -frames:v 1 -update 1 default.png

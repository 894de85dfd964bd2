#!/usr/bin/env bash
# Times mirelo-export against ImageMagick's convert and GraphicsMagick's gm convert doing the
# same job (read the picture, stretch it to 800x600 with a Lanczos filter, cut the twelve tiles,
# write them as uncompressed TGA), and against libvips' vipsthumbnail making the 800x600 picture
# (written as a PPM), on eight pictures it generates: a 24-megapixel JPEG, the same picture as
# PNG, a 24-megapixel screenshot-like PNG that compresses well, a 24-megapixel line drawing of
# thin strokes, a 12-megapixel TIFF, the photo again at 100 megapixels as PNG and as JPEG, and an
# 800x600 BMP. For each it prints the median wall time and peak memory of several runs and the
# ratios to ImageMagick and to vipsthumbnail (and, for the 24-megapixel JPEG, to libjpeg-turbo's
# own decode at 1/4 scale, the floor of that job), then checks the quality of Mirelo's 800x600
# result against a Lanczos resize of every pixel, and times the GUI's "Load Image" of the JPEG.
#
# usage: bench/run-bench.sh [-n RUNS] [-b BUILD_DIR] [-k]
#   -n RUNS       timed runs of each command on each picture (default 5, after one warm-up)
#   -b BUILD_DIR  where mirelo-export is built (default: build); the GUI timing helper is built
#                 there on demand
#   -k            keep the folder of generated pictures and results, and say where it is
#
# Needs bash 5, GNU time (/usr/bin/time), ImageMagick (convert, compare), GraphicsMagick (gm),
# libvips (vips, vipsthumbnail) and libjpeg-turbo's djpeg.
set -euo pipefail

runs=5
build=build
keep=0
while getopts "n:b:k" option; do
    case $option in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    k) keep=1 ;;
    *) sed -n '12,16p' "$0" >&2; exit 2 ;;
    esac
done

cd "$(dirname "$0")/.."
exporter=$build/src/mirelo-export
[ -x "$exporter" ] || { echo "no $exporter: build Mirelo first" >&2; exit 1; }
im=$(command -v convert-im6.q16 || command -v magick || command -v convert) || {
    echo "ImageMagick's convert is missing" >&2
    exit 1
}
for tool in gm compare vips vipsthumbnail djpeg /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/mirelo-bench.XXXXXX")
if [ "$keep" = 1 ]; then
    echo "pictures and results in $work"
else
    trap 'rm -rf "$work"' EXIT
fi
# mirelo-export keeps what each save replaces in its data folder; the bench's own, not the user's.
export XDG_DATA_HOME="$work/data"

# The figures hold for the processor they were measured on; the table says which.
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo 2>/dev/null || true)
echo "Processor: ${cpu:-unknown}, $(nproc) cores"
echo "Generating the pictures..."
# Something like a photo: soft colour fields, hard edges at many angles, thin lines a few
# pixels wide, and sensor noise.
"$im" -seed 7 -size 1500x1000 plasma:fractal -resize 6000x4000! \
    -fill none -stroke '#f0f0e8' -strokewidth 9 -draw 'circle 3000,2000 3000,3400' \
    -stroke '#101018' -strokewidth 5 -draw 'line 0,0 6000,4000' -draw 'line 0,3500 6000,400' \
    -stroke '#d0a020' -strokewidth 3 -draw 'polyline 200,3800 900,2600 1700,3300 2600,1200 3400,2500 4300,900 5800,2200' \
    -stroke none -fill '#202830' -draw 'rectangle 4200,2600 5600,3700' \
    -fill '#e8e0d0' -draw 'polygon 700,300 1900,500 1300,1500' \
    -attenuate 0.4 +noise Gaussian -depth 8 "$work/source.ppm"
"$im" "$work/source.ppm" -quality 90 "$work/photo-24mp.jpg"
"$im" "$work/source.ppm" "$work/photo-24mp.png"
"$im" "$work/source.ppm" -resize 4000x3000! -compress None "$work/photo-12mp.tif"
"$im" "$work/source.ppm" -resize 800x600! -type TrueColor "BMP3:$work/picture-800x600.bmp"
# The photo at 12500 x 8000, scaled up by libvips: ImageMagick's default resource policy stops
# short of a picture this large. The PNG uses every row filter, as ImageMagick's PNGs do.
vips resize "$work/source.ppm" "$work/big.v" 2.0833333 --vscale 2
vips pngsave "$work/big.v" "$work/photo-100mp.png" --filter all
vips jpegsave "$work/big.v" "$work/photo-100mp.jpg" --Q 90
rm "$work/source.ppm" "$work/big.v"
# Something like a screenshot: a window of flat panels, buttons, rules and lines of text,
# repeated across 6000 x 4000. Most PNGs people have are like this, not like noisy photos.
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
text=()
for ((line = 0; line < 28; line++)); do
    text+=(-annotate "+70+$((130 + 22 * line))" "Line $line of the settings: value $((line * 37 % 101)), option enabled, 1.$line ms")
done
"$im" -size 1200x800 xc:'#eceff1' -fill '#263238' -draw 'rectangle 0,0 1200,40' \
    -fill white -draw 'rectangle 40,80 760,760' -fill '#cfd8dc' -draw 'rectangle 800,80 1160,400' \
    -fill '#1e88e5' -draw 'roundrectangle 820,420 1140,480 8,8' -stroke '#90a4ae' -draw 'line 800,520 1160,520' \
    -stroke none -fill '#212121' -font "$font" -pointsize 14 "${text[@]}" \
    -fill white -pointsize 18 -annotate +850+458 'Apply' -annotate +20+27 'Settings' "$work/window.png"
"$im" -size 6000x4000 "tile:$work/window.png" -alpha off -depth 8 "PNG24:$work/screen-24mp.png"
rm "$work/window.png"
# Line art: strokes 2 to 4 pixels wide a few tens of pixels apart (a grid, slanted hatching,
# circles and lines of text), black on white. Any resize that blurs before its last step shows
# here first, where a photo hides it.
grid=() hatching=()
for ((x = 0; x < 6000; x += 37)); do grid+=(-draw "line $x,0 $x,1999"); done
for ((y = 0; y < 2000; y += 29)); do grid+=(-draw "line 0,$y 2999,$y"); done
for ((x = -2000; x < 6000; x += 61)); do hatching+=(-draw "line $x,2000 $((x + 2000)),3999"); done
"$im" -size 6000x4000 xc:white -fill none -stroke black -strokewidth 2 "${grid[@]}" \
    -strokewidth 3 "${hatching[@]}" \
    -strokewidth 4 -draw 'circle 1500,3000 1500,3900' -draw 'circle 1500,3000 1500,3600' \
    -draw 'circle 1500,3000 1500,3300' -stroke none -fill black -font "$font" -pointsize 40 \
    -annotate +3100+120 'Thin strokes: text, line drawings, pixel art and window chrome' \
    -annotate +3100+200 'should stay as sharp as the best resize keeps them.' \
    -alpha off -depth 8 "PNG24:$work/lineart-24mp.png"
pictures=(photo-24mp.jpg photo-24mp.png screen-24mp.png lineart-24mp.png photo-12mp.tif photo-100mp.png
    photo-100mp.jpg picture-800x600.bmp)

calc() { awk "BEGIN { print $1 }"; }
holds() { if awk "BEGIN { exit !($1) }"; then echo met; else echo MISSED; fi; }

# One run of a job: its wall seconds and peak memory in KiB, on one line.
timed() { # timed OUTPUT_FOLDER COMMAND...
    local out=$1 start end
    shift
    rm -rf "$out" && mkdir -p "$out"
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null
    end=$EPOCHREALTIME
    echo "$(calc "$end - $start") $(tail -n 1 "$work/peak")"
}

job() { # job TOOL PICTURE OUTPUT_FOLDER: the whole job as each tool does it
    local in=$work/$2 out=$3
    case $1 in
    mirelo) timed "$out" "$exporter" "$in" "$out" ;;
    # -crop 256x256 cuts the same twelve areas as Mirelo, in the same order (tile-00 is
    # 800_1_a, tile-11 is 800_3_d).
    imagemagick) timed "$out" "$im" "$in" -filter Lanczos -resize '800x600!' -crop 256x256 +repage \
        -alpha off -type TrueColor -compress None "$out/tile-%02d.tga" ;;
    graphicsmagick) timed "$out" gm convert "$in" -filter Lanczos -resize '800x600!' -crop 256x256 +repage \
        +matte -type TrueColor -compress None +adjoin "$out/tile-%02d.tga" ;;
    # libvips makes the 800x600 picture only ('!' ignores the aspect); it cuts no tiles.
    vips) timed "$out" vipsthumbnail "$in" --size '800x600!' -o "$out/picture.ppm" ;;
    # The floor of a JPEG's job: libjpeg-turbo decoding it at 1/4 scale, as Mirelo's decoder
    # does, and nothing else.
    floor) timed "$out" djpeg -scale 1/4 -outfile /dev/null "$in" ;;
    esac
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A time_s peak_mib
printf '\n%-20s %-15s %10s %10s %10s %10s %10s %10s\n' picture tool "time s" "peak MiB" "time/IM" "peak/IM" \
    "time/vips" "peak/vips"
for picture in "${pictures[@]}"; do
    tools=(mirelo imagemagick graphicsmagick vips)
    [ "$picture" = photo-24mp.jpg ] && tools+=(floor)
    for tool in "${tools[@]}"; do
        job "$tool" "$picture" "$work/out-$tool" >/dev/null # warm-up: the file in the page cache
        : >"$work/runs-$tool"
    done
    # The tools take turns, so that a change in the machine's load touches them alike.
    for ((run = 0; run < runs; run++)); do
        for tool in "${tools[@]}"; do
            job "$tool" "$picture" "$work/out-$tool" >>"$work/runs-$tool"
        done
    done
    for tool in "${tools[@]}"; do
        if [ "$tool" = vips ]; then
            [ -s "$work/out-vips/picture.ppm" ] || { echo "vipsthumbnail wrote nothing for $picture" >&2; exit 1; }
        elif [ "$tool" != floor ]; then
            [ "$(find "$work/out-$tool" -name '*.tga' | wc -l)" = 12 ] || {
                echo "$tool did not write twelve tiles for $picture" >&2
                exit 1
            }
        fi
        time_s[$tool]=$(cut -d' ' -f1 "$work/runs-$tool" | median)
        peak_mib[$tool]=$(cut -d' ' -f2 "$work/runs-$tool" | median | awk '{ printf "%.1f", $1 / 1024 }')
    done
    for tool in "${tools[@]}"; do
        printf '%-20s %-15s %10.3f %10s %10.2f %10.2f %10.2f %10.2f\n' "$picture" "$tool" "${time_s[$tool]}" \
            "${peak_mib[$tool]}" "$(calc "${time_s[$tool]} / ${time_s[imagemagick]}")" \
            "$(calc "${peak_mib[$tool]} / ${peak_mib[imagemagick]}")" \
            "$(calc "${time_s[$tool]} / ${time_s[vips]}")" "$(calc "${peak_mib[$tool]} / ${peak_mib[vips]}")"
    done

    # Quality: Mirelo's tiles put back together against ImageMagick's Lanczos resize of every
    # pixel, and, as yardsticks, GraphicsMagick's Lanczos resize and vipsthumbnail's picture
    # against the same.
    "$exporter" "$work/$picture" "$work/out-mirelo"
    t() { echo "$work/out-mirelo/800_$1_loading.tga"; }
    # ImageMagick reads a TGA stored bottom-up (as the game wants it) upside down unless told to
    # turn it by its orientation.
    "$im" \( "$(t 1_a)" "$(t 1_b)" "$(t 1_c)" "$(t 1_d)" -auto-orient +append \) \
        \( "$(t 2_a)" "$(t 2_b)" "$(t 2_c)" "$(t 2_d)" -auto-orient +append \) \
        \( "$(t 3_a)" "$(t 3_b)" "$(t 3_c)" "$(t 3_d)" -auto-orient +append \) -append +repage "$work/mirelo.png"
    "$im" "$work/$picture" -filter Lanczos -resize '800x600!' "$work/reference.png"
    gm convert "$work/$picture" -filter Lanczos -resize '800x600!' "$work/gm.png"
    psnr() { compare -metric PSNR "$1" "$work/reference.png" null: 2>&1 || true; }
    quality=$(psnr "$work/mirelo.png")
    printf '%-20s PSNR against a full Lanczos resize: mirelo %s dB, gm convert %s dB, vipsthumbnail %s dB\n\n' \
        "$picture" "$quality" "$(psnr "$work/gm.png")" "$(psnr "$work/out-vips/picture.ppm")"
    declare -A "result_${picture//[-.]/_}=([time]=${time_s[mirelo]} [ratio]=$(calc "${time_s[mirelo]} / ${time_s[imagemagick]}") [peak]=${peak_mib[mirelo]} [psnr]=$quality [vtime]=$(calc "${time_s[mirelo]} / ${time_s[vips]}") [vpeak]=$(calc "${peak_mib[mirelo]} / ${peak_mib[vips]}"))"
    [ "$picture" = photo-24mp.jpg ] && floor_ratio=$(calc "${time_s[mirelo]} / ${time_s[floor]}")
done

gui=unmeasured
if cmake --build "$build" --target mirelo-gui-load-bench >/dev/null 2>&1; then
    for ((run = 0; run <= runs; run++)); do
        "$build/bench/mirelo-gui-load-bench" "$work/photo-24mp.jpg" 2>/dev/null
    done | tail -n "$runs" >"$work/runs-gui"
    gui=$(median <"$work/runs-gui")
fi

declare -n jpeg=result_photo_24mp_jpg
echo "Goals (${cpu:-unknown processor})"
for picture in "${pictures[@]}"; do
    declare -n other="result_${picture//[-.]/_}"
    printf '  %-20s time at most 0.7 of vipsthumbnail: %.2f %s; peak memory at most its: %.2f %s\n' "$picture" \
        "${other[vtime]}" "$(holds "${other[vtime]} <= 0.7")" "${other[vpeak]}" "$(holds "${other[vpeak]} <= 1")"
done
printf '  24 MP JPEG time at most 1.5 times libjpeg-turbo'"'"'s own 1/4-scale decode: %.2f %s\n' "$floor_ratio" \
    "$(holds "$floor_ratio <= 1.5")"
printf '  24 MP JPEG time at most 0.12 of ImageMagick: %.2f %s\n' "${jpeg[ratio]}" "$(holds "${jpeg[ratio]} <= 0.12")"
for name in photo_24mp_png screen_24mp_png; do
    declare -n other="result_$name"
    printf '  %-20s time at most 0.45 of ImageMagick: %.2f %s\n' "$name" "${other[ratio]}" \
        "$(holds "${other[ratio]} <= 0.45")"
done
for name in photo_12mp_tif picture_800x600_bmp; do
    declare -n other="result_$name"
    printf '  %-20s time at most 0.6 of ImageMagick: %.2f %s\n' "$name" "${other[ratio]}" \
        "$(holds "${other[ratio]} <= 0.6")"
done
# MiB to MB: 1 MiB is 1.048576 MB.
for name in photo_24mp_jpg photo_24mp_png screen_24mp_png photo_12mp_tif; do
    declare -n other="result_$name"
    printf '  %-20s peak memory under 80 MB: %s MiB %s\n' "$name" "${other[peak]}" \
        "$(holds "${other[peak]} * 1.048576 < 80")"
done
for name in photo_100mp_png photo_100mp_jpg; do
    declare -n other="result_$name"
    printf '  %-20s peak memory under 120 MB: %s MiB %s\n' "$name" "${other[peak]}" \
        "$(holds "${other[peak]} * 1.048576 < 120")"
done
for picture in "${pictures[@]}"; do
    declare -n other="result_${picture//[-.]/_}"
    value=${other[psnr]}
    [ "$value" = inf ] && verdict=met || verdict=$(holds "$value >= 40")
    printf '  %-20s PSNR at least 40 dB: %s %s\n' "$picture" "$value" "$verdict"
done
if [ "$gui" = unmeasured ]; then
    echo "  GUI \"Load Image\" of the JPEG: not measured (the helper did not build)"
else
    printf '  GUI "Load Image" of the JPEG (%s ms, Open to picture shown) within 1.2 times the exporter (%s ms, whole process): %.2f %s\n' \
        "$gui" "$(awk "BEGIN { printf \"%.0f\", ${jpeg[time]} * 1000 }")" "$(calc "$gui / (${jpeg[time]} * 1000)")" \
        "$(holds "$gui <= 1.2 * ${jpeg[time]} * 1000")"
fi

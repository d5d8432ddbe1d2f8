# Sourced by the run, test and benchmark scripts: a Wine prefix of the build's own, never ~/.wine.
# Usage: source scripts/wine-env.sh <prefix-dir> [managed] [dpi]
#   managed: "N" for tests (no window manager on Xvfb), "Y" for the user's display.
#   dpi: the display's pixels per inch in this prefix (96 unless given), for tests at another scale.

WINE=/usr/lib/wine/wine64
export WINEPREFIX="$1"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_managed="${2:-N}"
wine_dpi="${3:-96}"
wine_fonts=/usr/share/wine/fonts

# Copies Wine's own fonts (the raster and scalable "MS Sans Serif", Tahoma, ...) into the
# prefix. Debian's Wine does not use them from its data folder, and without them "MS Sans
# Serif" falls back to a wider face that clips the designed texts. Also brings an older prefix
# that was made without them up to date.
ensure_wine_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
  [[ -d "$wine_fonts" ]] || return 0
  mkdir -p "$fonts"
  for font in "$wine_fonts"/*; do
    [[ -f "$fonts/${font##*/}" ]] || cp "$font" "$fonts/"
  done
}

# Creates the prefix once; later runs reuse it.
ensure_wine_prefix() {
  if [[ -f "$WINEPREFIX/.tinctora-ready" ]]; then
    ensure_wine_fonts
    return
  fi
  echo "wine: preparing the prefix $WINEPREFIX (once)"
  mkdir -p "$WINEPREFIX"
  DISPLAY="" "$WINE" wineboot -i >/dev/null 2>&1 || true
  # Without a window manager Wine waits 2 s on every hide and maximizing does not stick.
  if [[ "$wine_managed" == "N" ]]; then
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  fi
  if [[ "$wine_dpi" != 96 ]]; then
    "$WINE" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
      /v LogPixels /t REG_DWORD /d "$wine_dpi" /f >/dev/null 2>&1
  fi
  /usr/lib/wine/wineserver -w
  ensure_wine_fonts
  touch "$WINEPREFIX/.tinctora-ready"
}

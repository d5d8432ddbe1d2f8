# Sourced by the run and test scripts: a Wine prefix of the build's own, never ~/.wine.
# Usage: source scripts/wine-env.sh <prefix-dir> [managed]
#   managed: "N" for tests (no window manager on Xvfb), "Y" for the user's display.

WINE=/usr/lib/wine/wine64
export WINEPREFIX="$1"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_managed="${2:-N}"

# Creates the prefix once; later runs reuse it.
ensure_wine_prefix() {
  if [[ -f "$WINEPREFIX/.tinctora-ready" ]]; then
    return
  fi
  echo "wine: preparing the prefix $WINEPREFIX (once)"
  mkdir -p "$WINEPREFIX"
  DISPLAY="" "$WINE" wineboot -i >/dev/null 2>&1 || true
  # Without a window manager Wine waits 2 s on every hide and maximizing does not stick.
  if [[ "$wine_managed" == "N" ]]; then
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  fi
  /usr/lib/wine/wineserver -w
  touch "$WINEPREFIX/.tinctora-ready"
}

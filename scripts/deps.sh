# Installs the Debian packages the build, the programs and the tests need, when any is missing.
# Sourced by run.sh and test.sh.
ZEL_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  zlib1g-dev libpng-dev libogg-dev libvorbis-dev libsdl2-dev libepoxy-dev
  libfreetype-dev libfontconfig-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri netpbm x11-utils
)

zel_install_deps() {
  # One dpkg-query for all packages: the installed ones print their name and status, the unknown ones
  # print nothing (dpkg-query reports them on stderr).
  local installed
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${ZEL_PACKAGES[@]}" 2>/dev/null |
              awk '/ install ok installed$/ { sub(/:.*/, "", $1); print $1 }' || true)
  local missing=()
  local p
  for p in "${ZEL_PACKAGES[@]}"; do
    grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

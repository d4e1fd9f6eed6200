# Sourced by the scripts: velmaro_build_dir ROOT prints the build directory.
# VELMARO_BUILD_DIR when set; else build/ in the project, unless another user
# owns it (a set-up run as root leaves a root-owned build/ behind): then
# build-USER in the project, or where the project itself is not writable
# ~/.cache/velmaro/build.
velmaro_build_dir() {
  local root=$1 user
  if [ -n "${VELMARO_BUILD_DIR:-}" ]; then
    echo "$VELMARO_BUILD_DIR"
    return
  fi
  user=$(id -un)
  for dir in "$root/build" "$root/build-$user"; do
    if [ -e "$dir" ]; then
      [ -w "$dir" ] && [ ! -e "$dir/CMakeCache.txt" -o -w "$dir/CMakeCache.txt" ] && { echo "$dir"; return; }
    elif [ -w "$root" ]; then
      echo "$dir"
      return
    fi
  done
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/velmaro/build"
}

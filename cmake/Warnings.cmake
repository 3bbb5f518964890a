# Project-wide compiler settings: warnings everywhere, errors in CI, optional sanitizers.
add_library(brimvale_options INTERFACE)
target_compile_options(brimvale_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough)
if(BRIMVALE_WERROR)
  target_compile_options(brimvale_options INTERFACE -Werror)
endif()
if(BRIMVALE_SANITIZE)
  target_compile_options(brimvale_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(brimvale_options INTERFACE -fsanitize=address,undefined)
endif()

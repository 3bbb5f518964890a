// OpenGL entry points. libepoxy resolves them for whichever context is current (GLX for a
// window, EGL for offscreen runs), so the same calls serve both. Shaders are written in the
// subset shared by "#version 330 core" and "#version 300 es".
#pragma once

#include <epoxy/gl.h>

// Side a panel slides in from or out to. The anchor offset of each is (-d, 0), (+d, 0),
// (0, +d) and (0, -d), d being ExtensionMethods::offset parent sizes.
#pragma once

enum class eDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

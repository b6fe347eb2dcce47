#pragma once

namespace tavones {

inline int IntMax(int a, int b) { return a > b ? a : b; }
inline int IntMin(int a, int b) { return a < b ? a : b; }

}  // namespace tavones

#pragma once

namespace tavones {

// The faces the drawing code uses: regular text and bold headings.
enum class FontStyle { Regular, Bold };

}  // namespace tavones

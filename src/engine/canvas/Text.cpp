/*
 * Paints the text within its local rectangle, ignoring the press amount.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/detail/Painter.h"

namespace engine {

void Text::Paint(Painter& painter, float) const { painter.PaintText(*this, rect.LocalRect()); }

}  // namespace engine

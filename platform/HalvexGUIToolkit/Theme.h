#pragma once

namespace HalvexGUIToolkit {

/// Gives the running application the product's style, font and style sheet, so that windows outside the
/// plug-in's frame look like it. Call once, before the first widget is made.
void ApplyTheme();

} // namespace HalvexGUIToolkit

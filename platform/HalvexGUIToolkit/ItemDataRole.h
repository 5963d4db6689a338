#pragma once

namespace HalvexGUIToolkit {

/// The item roles that the toolkit's views understand.
enum CItemDataRole
{
    /// A QPixmap drawn at the cell's left, where the text leaves room for it with blanks.
    PixmapRole = 436,
    /// True when the cell's text is a link.
    HyperlinkRole = 559,
    /// What a paged table sorts by where the displayed value would sort wrongly.
    SortRole = 560,
    /// True for a path, whose end tells more than its beginning and is kept when the cell is too narrow.
    PathRole = 561,
};

} // namespace HalvexGUIToolkit

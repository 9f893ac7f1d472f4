#pragma once
// Dialogs that fit the screen: a template larger than the screen gives up what its items can
// spare, list rows and gaps first, then widths, instead of running off the screen's edge.
#include <vector>

#include "desktop.h"
#include "dialog_template.h"

namespace vx {

// An item of a dialog as the fitting sees it: where it lies (device units in the dialog, y up)
// and what it keeps of its size: `least` while the dialog can fit any other way, `last` when
// the screen is too small even for that.
struct FitItem {
    Rect r;
    Size least;
    Size last;
};

// What an item placed at `r` may give up, measured with the system font and the look.
FitItem fitItem(Desktop& d, const res::DialogItemData& item, const std::string& className, const Rect& r);

// Shrinks a dialog of `size`, whose items lie within `inside`, toward `room`: rows are taken
// from the items that can spare height (list boxes), then from the empty rows between items,
// largest gap first, then from the list boxes down to their last row; columns from whatever
// can spare the most width while `gap` stays between items side by side, then from the gaps,
// then down to what items keep at the last. Items move with what is
// taken above or right of them, so that none comes to overlap another. Returns the new size,
// never smaller than the border and never larger than `size`.
Size fitDialog(std::vector<FitItem>& items, Size size, const Rect& inside, Size room, int gap);

}  // namespace vx

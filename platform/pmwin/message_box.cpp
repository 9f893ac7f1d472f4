// WinMessageBox: a modal box with a text, an icon and a row of buttons.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "control_paint.h"
#include "frame.h"
#include "modal_loop.h"
#include "system_classes.h"

namespace vx {

namespace {

// State shared by the client window's procedure and messageBox(). A result of 0 means the box is
// still waiting, and a cancelId of 0 means Esc does nothing.
struct MessageBoxData final : ControlData {
    std::vector<std::string> lines;
    MessageIcon icon = MessageIcon::None;
    std::vector<HWND> buttons;
    USHORT result = 0;
    USHORT cancelId = 0;
};

struct ButtonSpec {
    const char* text;
    USHORT id;
};

// The low four bits select the button set, in order from left to right. Unknown values get a
// single OK button, so the list has at least one entry, which messageBox() relies on when it
// focuses the first.
std::vector<ButtonSpec> buttonsFor(USHORT style) {
    switch (style & 0x000F) {
        case MB_OKCANCEL: return {{"~OK", MBID_OK}, {"~Cancel", MBID_CANCEL}};
        case MB_RETRYCANCEL: return {{"~Retry", MBID_RETRY}, {"~Cancel", MBID_CANCEL}};
        case MB_ABORTRETRYIGNORE: return {{"~Abort", MBID_ABORT}, {"~Retry", MBID_RETRY}, {"~Ignore", MBID_IGNORE}};
        case MB_YESNO: return {{"~Yes", MBID_YES}, {"~No", MBID_NO}};
        case MB_YESNOCANCEL: return {{"~Yes", MBID_YES}, {"~No", MBID_NO}, {"~Cancel", MBID_CANCEL}};
        case MB_CANCEL: return {{"~Cancel", MBID_CANCEL}};
        case MB_ENTER: return {{"~Enter", MBID_ENTER}};
        case MB_ENTERCANCEL: return {{"~Enter", MBID_ENTER}, {"~Cancel", MBID_CANCEL}};
        default: return {{"~OK", MBID_OK}};
    }
}

MessageIcon iconFor(USHORT style) {
    // The icon has its own four bits, separate from the button set; an unknown value shows none.
    switch (style & 0x00F0) {
        case MB_ICONQUESTION: return MessageIcon::Question;
        case MB_ICONEXCLAMATION: return MessageIcon::Warning;
        case MB_ICONASTERISK: return MessageIcon::Information;
        case MB_ICONHAND: return MessageIcon::Error;
        default: return MessageIcon::None;
    }
}

int widthOf(const Font& font, std::string_view s) {
    return font.textWidth(reinterpret_cast<const unsigned char*>(s.data()), int(s.size()));
}

// How many characters from the start of `s` fit in `limit`: at least one, so that every line
// takes something.
std::size_t fittingPrefix(const Font& font, std::string_view s, int limit) {
    // Binary search in which lo is either 1 or a length known to fit. Rounding mid up is needed to
    // end: with lo 4 and hi 5, rounding down would give 4 again and again.
    std::size_t lo = 1, hi = s.size();
    while (lo < hi) {
        std::size_t mid = (lo + hi + 1) / 2;
        if (widthOf(font, s.substr(0, mid)) <= limit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// One line of the text, broken into lines no wider than `limit`: at the last blank that lets
// a line fit, or inside a word that is wider than a line by itself. The blanks at a break go.
void wrapLine(const Font& font, std::string_view line, int limit, std::vector<std::string>& out) {
    for (;;) {
        if (widthOf(font, line) <= limit) {
            out.emplace_back(line);
            return;
        }
        // Reached only when the rest is too wide, so it is not empty. At least one character is
        // taken per pass, so the loop ends even when a single character is wider than the limit.
        std::size_t fit = fittingPrefix(font, line, limit);
        std::size_t end = fit;
        // The search includes the character just after the fitting part. For "aaa bbb" with 3
        // characters fitting, the blank at index 3 is found and the whole word "aaa" is kept.
        if (std::size_t blank = line.find_last_of(' ', fit); blank != std::string_view::npos) {
            // Steps back over a run of blanks so that none trail on the line. If only blanks come
            // before the break, there is no word to keep and the cut stays at the fitting length.
            std::size_t kept = line.find_last_not_of(' ', blank);
            if (kept != std::string_view::npos) end = kept + 1;
        }
        out.emplace_back(line.substr(0, end));
        std::size_t next = line.find_first_not_of(' ', end);
        // Only blanks were left, so no empty line is added for them.
        if (next == std::string_view::npos) return;
        line = line.substr(next);
    }
}

// The text's lines: at its line ends, and wherever a line is wider than `limit`.
std::vector<std::string> linesOf(const Font& font, const std::string& text, int limit) {
    std::vector<std::string> out;
    std::string line;
    auto flush = [&] {
        wrapLine(font, line, limit, out);
        line.clear();
    };
    for (char c : text) {
        // Carriage returns are dropped, so a CR LF pair counts as one line end. An empty line is
        // kept as an empty string and still takes up height.
        if (c == '\n')
            flush();
        else if (c != '\r')
            line += c;
    }
    // The last line has no line end of its own. Empty text therefore gives one empty line, and
    // "a\n" gives "a" and an empty line.
    flush();
    return out;
}

void moveFocus(Desktop& d, MessageBoxData& m, int step) {
    if (m.buttons.empty()) return;
    auto it = std::find(m.buttons.begin(), m.buttons.end(), d.focus());
    // When the focus is on none of the buttons, counting starts from the first one.
    long i = it == m.buttons.end() ? 0 : long(it - m.buttons.begin());
    long n = long(m.buttons.size());
    // Adding n before the second remainder handles negative steps: with three buttons, i 0 and
    // step -1, -1 % 3 is -1, then 2, the last button.
    d.setFocus(m.buttons[std::size_t(((i + step) % n + n) % n)]);
}

}  // namespace

// Paints the box and turns buttons and keys into m->result. It closes nothing itself: the modal
// loop in messageBox() sees the nonzero result and takes the box down.
MRESULT EXPENTRY messageBoxClientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    auto* m = w->controlAs<MessageBoxData>();
    switch (msg) {
        case WM_PAINT: {
            ControlPaint paint(d, *w);
            Painter& p = paint.painter();
            p.fill(p.bounds(), d.look().dialogColour());
            if (m) {
                const FontInfo& fi = p.font();
                const MessageBoxMetrics mm = d.look().messageBoxMetrics(fi);
                const bool hasIcon = m->icon != MessageIcon::None;
                // The text moves right only when there is an icon; messageBox() reserves the same
                // advance when it computes the width.
                int x = mm.textLeft + (hasIcon ? mm.iconAdvance : 0);
                int top = mm.margin;
                if (hasIcon)
                    d.look().drawMessageIcon(
                        p, {mm.iconLeft, top, mm.iconLeft + mm.iconWidth, top + mm.iconHeight}, m->icon);
                int y = top;
                for (const std::string& line : m->lines) {
                    // The text is placed by its baseline, so the ascender is added to the top of
                    // the line.
                    p.text(x, y + fi.ascender, line, d.look().dialogTextColour());
                    y += mm.lineHeight;
                }
            }
            return 0;
        }
        case WM_HELP:
            // A box without a help button has no help to give.
            return 0;
        case WM_COMMAND:
            // Only commands from push buttons count, so a command from another source cannot
            // answer the box.
            if (m && SHORT1FROMMP(mp2) == CMDSRC_PUSHBUTTON) m->result = SHORT1FROMMP(mp1);
            return 0;
        case WM_CHAR: {
            USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2), ch = SHORT1FROMMP(mp2);
            // Key releases are reported as handled without acting, so one keystroke is not taken
            // twice.
            if (!m || (fs & KC_KEYUP)) return TRUE;
            if (vk == VK_ESC) {
                // Boxes such as Yes/No have no cancel button, so Esc leaves them open.
                if (m->cancelId) m->result = m->cancelId;
            } else if (vk == VK_TAB || vk == VK_RIGHT || vk == VK_DOWN) {
                // Shift reverses Tab only; the arrows keep their direction with it.
                moveFocus(d, *m, (fs & KC_SHIFT) && vk == VK_TAB ? -1 : 1);
            } else if (vk == VK_BACKTAB || vk == VK_LEFT || vk == VK_UP) {
                moveFocus(d, *m, -1);
            } else if (vk == VK_NEWLINE || vk == VK_ENTER) {
                // Enter answers with the id of the window that has the focus, which moveFocus()
                // keeps on the buttons.
                if (Window* b = d.find(d.focus())) m->result = b->id;
            } else if ((fs & KC_CHAR) && ch > ' ') {
                // A button's mnemonic presses it.
                for (HWND bh : m->buttons) {
                    Window* b = d.find(bh);
                    auto pos = b ? b->text.find('~') : std::string::npos;
                    // A '~' at the very end of the text names no character, so the length is
                    // checked before the next one is read.
                    if (pos != std::string::npos && pos + 1 < b->text.size() &&
                        std::tolower((unsigned char)b->text[pos + 1]) == std::tolower(ch))
                        m->result = b->id;
                }
            }
            return TRUE;
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

// Measures the text, creates a frame with the buttons inside its client, runs a modal loop until
// there is an answer, and then restores the owner and the focus. Returns the id of the chosen
// button, or MBID_ERROR when the box cannot be created or its client is destroyed before an
// answer.
USHORT messageBox(Desktop& d, HWND parent, HWND owner, const std::string& text, const std::string& caption,
                  USHORT style) {
    if (d.sessionEnded()) return MBID_ERROR;  // no one is left to answer
    std::vector<ButtonSpec> specs = buttonsFor(style);
    MessageIcon icon = iconFor(style);
    const MessageBoxMetrics mm = d.look().messageBoxMetrics(d.font().info());
    Size screen = d.surface().size();
    const bool hasIcon = icon != MessageIcon::None;
    int iconW = hasIcon ? mm.iconAdvance : 0;
    ULONG flags = FCF_TITLEBAR | FCF_DLGBORDER;
    Size border = frameBorder(d, flags);
    // The text is broken into lines as wide as a box the width of the screen holds.
    const int textLimit = std::max(1, screen.w - 2 * border.w - iconW - mm.horizontalPad);
    std::vector<std::string> lines = linesOf(d.font(), text, textLimit);
    int textW = 0;
    for (const std::string& l : lines) textW = std::max(textW, widthOf(d.font(), l));
    int buttonW = mm.buttonWidth, buttonH = mm.buttonHeight, gap = mm.buttonGap;
    // There is one gap fewer than there are buttons: three buttons take three widths and two gaps.
    int rowW = int(specs.size()) * buttonW + int(specs.size() - 1) * gap;
    // The widest of text with icon, button row and caption decides the client's width.
    int clientW = std::max(textW + iconW + mm.horizontalPad, rowW + mm.horizontalPad);
    clientW = std::max(clientW, widthOf(d.font(), caption) + mm.captionPad);
    int textH = std::max(int(lines.size()) * mm.lineHeight, std::max(mm.minTextHeight, hasIcon ? mm.iconHeight : 0));
    int clientH = mm.margin + textH + mm.textGap + buttonH + mm.margin;
    // The outer size is capped at the screen, so very long text gives a box that cuts off its
    // content.
    int frameW = std::min(screen.w, clientW + 2 * border.w);
    int frameH = std::min(screen.h, clientH + 2 * border.h + int(d.sysValues().get(SV_CYTITLEBAR)));
    HWND ownerFrame = d.frameOf(owner);
    Window* of = d.find(ownerFrame);
    HWND frame = createStdWindow(d, d.find(parent) ? parent : HWND_DESKTOP, 0, flags, "#msgbox",
                                 caption.c_str(), 0, 0, 0, nullptr);
    Window* f = d.find(frame);
    if (!f) return MBID_ERROR;
    HWND client = d.childWithId(frame, FID_CLIENT);
    Window* cw = d.find(client);
    auto data = std::make_unique<MessageBoxData>();
    // Stays valid after the move below, but only while the client window lives, because the window
    // then owns the data.
    MessageBoxData* m = data.get();
    m->lines = std::move(lines);
    m->icon = icon;
    cw->control = std::move(data);
    Rect area = of ? d.screenRect(*of) : Rect{0, 0, screen.w, screen.h};
    // Centred over the owner's frame, or over the screen without one, and then kept on the screen.
    // With an owner at x 500, 200 wide, and a box 300 wide on a screen of 640, 450 becomes 340.
    // The inner max keeps the upper limit from falling below 0, which std::clamp requires.
    int fx = std::clamp(area.x0 + (area.width() - frameW) / 2, 0, std::max(0, screen.w - frameW));
    int fyTop = std::clamp(area.y0 + (area.height() - frameH) / 2, 0, std::max(0, screen.h - frameH));
    const Rect at = surfaceToApi({0, 0, screen.w, screen.h}, Rect::fromSize(fx, fyTop, frameW, frameH));
    d.setWindowPos(*f, HWND_TOP, at.x0, at.y0, frameW, frameH, SWP_MOVE | SWP_SIZE | SWP_ZORDER);
    int bx = (cw->cx - rowW) / 2;
    // The buttons sit one margin from the client's bottom edge, as window positions in the API
    // count upward; the text is painted from the top.
    int by = mm.margin;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        ULONG bs = WS_VISIBLE | (i == 0 ? 0x0400 : 0);
        HWND b = d.createWindow(client, "#button", specs[i].text, bs, bx + int(i) * (buttonW + gap), by, buttonW,
                                buttonH, client, HWND_TOP, specs[i].id, nullptr);
        m->buttons.push_back(b);
        if (specs[i].id == MBID_CANCEL) m->cancelId = MBID_CANCEL;
    }
    // A box with a single button can be dismissed with Esc whatever that button is, and gives its
    // id.
    if (!m->cancelId && specs.size() == 1) m->cancelId = specs[0].id;
    // Remembered so that an owner which was already disabled is not enabled on the way out.
    bool ownerWasEnabled = of && of->enabled();
    if (ownerWasEnabled) d.enableWindow(ownerFrame, false);
    // Saved before the box is activated, which moves the focus.
    HWND oldFocus = d.focus();
    // Whatever held the mouse (a scroll bar's arrow, say) lets go: from now on the mouse is
    // the box's.
    d.setCapture(0);
    d.setWindowPos(*f, 0, 0, 0, 0, 0, SWP_SHOW);
    d.activate(frame);
    d.setFocus(m->buttons.front());
    // The client is checked first because its data, and with it m, is gone once the window is
    // destroyed. The same order protects the read of the result below.
    runModalUntil(d, [&] { return !d.find(client) || m->result != 0; });
    USHORT result = d.find(client) ? m->result : USHORT(MBID_ERROR);
    // The owner is enabled before the box goes, so that it can become active again. Handles are
    // looked up afresh because the loop may have let other windows be destroyed.
    if (ownerWasEnabled && d.find(ownerFrame)) d.enableWindow(ownerFrame, true);
    d.destroyWindow(frame);
    if (d.find(ownerFrame)) d.activate(ownerFrame);
    // Comes after the activation, which may itself set the focus, so that the window that had it
    // before the box ends up with it.
    if (d.find(oldFocus)) d.setFocus(oldFocus);
    return result;
}

}  // namespace vx

// The API entry: null text or caption becomes an empty string before it reaches std::string, which
// must not be built from a null pointer. Without a desktop the answer is MBID_ERROR.
extern "C" USHORT WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, USHORT,
                                USHORT flStyle) {
    vx::Desktop* d = vx::Desktop::get();
    if (!d) return MBID_ERROR;
    return vx::messageBox(*d, hwndParent, hwndOwner, pszText ? pszText : "", pszCaption ? pszCaption : "",
                          flStyle);
}

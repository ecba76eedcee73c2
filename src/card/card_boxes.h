#pragma once

#include "card/card_layout.h"
#include "card/card_mode.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace ui {
class FieldBinder;
class Prompter;
}  // namespace ui

namespace card {

class CardSession;

enum class BoxKind {
    Text,     // one line of text
    Memo,     // text over several lines
    Date,     // date field, written as its `0` text column
    Number,   // decimal (`decimals` places)
    Whole,    // whole number
    Logical,  // check box
    Display,  // shown only, on either card (the age, the sex text)
};

// What one box of a card page is: which field it shows and writes, and how. The same line
// serves the view card (every box disabled) and the edit card (saved when left), in every
// layout; what the box is called there, and whether that card has it, is the layout's
// (card_layout.h).
struct BoxSpec {
    const char* field;              // field of `table`'s working table (`drosh`, not `drosh0`)
    const char* caption;            // caption beside the box; "" for none
    BoxKind kind = BoxKind::Text;
    const char* picker = nullptr;   // directory opened by a double-click on the edit card
    const char* mask = nullptr;     // digits of the edit card's box (ui::DigitPatternValidator)
    const char* table = "vade";     // "vade" or "sotrdop"
    int decimals = 2;               // places of a Number box
    bool shortcutMenu = true;       // a right click on the edit card's box opens the input boxes' menu
};

// The names of the boxes a builder makes: the line of `field` of `table` for the card's
// mode, nullptr when that card lacks the box.
using BoxNaming = std::function<const BoxName*(QStringView table, QStringView field)>;

// What the boxes of a page are bound to: the binder of each table they show ("vade",
// "sotrdop"), the card's mode, and what a box asks of the card it sits on. Any card that
// lays out the same box specs (the small card, a large layout) gives its own.
struct BoxBinding {
    std::function<ui::FieldBinder&(QStringView table)> binderOf;
    CardMode mode;
    ui::Prompter& prompter;
    // A double click on an edit box with a directory: opens `picker` for `field` of `table`.
    std::function<void(const QString& picker, const QString& table, const QString& field)> pick;
    // The calendar button "...": the date chosen from `current`, nothing when none was.
    std::function<std::optional<QDate>(const QDate& current)> pickDate;
    // After a box was written other than by leaving it (a pick, a calendar choice).
    std::function<void()> changed;
};

// The binding of the card's pages: its session's binders and mode, its pickers, and a
// refresh of the whole card after a change.
BoxBinding bindingOf(CardSession& session);
// The names of the boxes of card page `page` (1 to 4) in the session's layout and mode.
BoxNaming pageNaming(const CardSession& session, int page);
// The names of a form's own boxes, one line per box.
BoxNaming namingOf(std::span<const BoxName> names, CardMode mode);

// Makes the boxes of one page for the card's mode and binds them. A directory-filled box
// (one with a picker) is remembered so the card can paint it.
class BoxBuilder {
public:
    BoxBuilder(BoxBinding binding, QWidget* page, BoxNaming naming);

    // Whether the card of this mode and layout has the box of `spec`.
    bool has(const BoxSpec& spec) const { return nameOf(spec) != nullptr; }
    // The box of `spec` with its calendar button beside it, or nullptr when the card of
    // this mode lacks it. The caption is `captionOf(spec)`.
    QWidget* make(const BoxSpec& spec);
    // The caption of `spec` in this layout, and a label showing it.
    QString captionText(const BoxSpec& spec) const;
    QLabel* captionOf(const BoxSpec& spec);
    // Caption in `column` (unless `withCaption` is false), box (with its calendar button) in
    // `column` + 1 spanning `boxSpan` columns; returns the box (nullptr when this card lacks
    // it: nothing placed).
    QWidget* place(QGridLayout* grid, int row, int column, const BoxSpec& spec, int boxSpan = 1,
                   bool withCaption = true);
    // A framed group of boxes, one per row, captions on the left.
    QGroupBox* group(const QString& title, std::span<const BoxSpec> specs);

    // The box made for `field` of `table`, nullptr when none.
    QWidget* box(QStringView field, QStringView table = u"vade") const;
    const std::vector<QWidget*>& directoryBoxes() const { return directoryBoxes_; }

private:
    QWidget* editor(const BoxSpec& spec);
    QWidget* withCalendar(QWidget* box, const BoxSpec& spec, const char* calendar);
    const BoxName* nameOf(const BoxSpec& spec) const;

    struct Made {
        QString table;
        QString field;
        QWidget* box;
        QWidget* placed;  // the box, or the row holding it and its calendar button
    };
    const Made* made(QStringView field, QStringView table) const;

    bool editing() const { return binding_.mode == CardMode::Edit; }

    BoxBinding binding_;
    QWidget* page_;
    BoxNaming naming_;
    std::vector<Made> made_;
    // Captions made before their box, which take it as their buddy once it is made.
    struct CaptionBefore {
        QString table;
        QString field;
        QLabel* caption;
    };
    std::vector<CaptionBefore> captionsBefore_;
    std::vector<QWidget*> directoryBoxes_;
};

}  // namespace card

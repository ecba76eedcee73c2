#pragma once

#include "card/card_mode.h"
#include "shell/button_picture.h"
#include "shell/form_variant.h"

#include <QSize>
#include <QString>
#include <QStringView>

#include <limits>

#include <span>
#include <vector>

namespace card {

struct Section;

// What a box of a page is called in one layout of the card: its object name on the edit
// and on the view card (nullptr: that card lacks it), the calendar button "..." beside a
// date box of the edit card, and a caption of the layout's own where it is not the box's.
struct BoxName {
    const char* field;
    const char* edit;
    const char* view;
    const char* calendar = nullptr;
    const char* caption = nullptr;
    const char* table = "vade";
};

// The controls of the card other than its boxes, by what they do.
enum class Control {
    // The form and its row of buttons below the pages.
    Page1, Page2, Page3, Page4, Previous, Next, Close, FullReport, T2Office, T2Word, T2gsOffice, T2gsWord,
    Summary, SummaryContents, SummaryToWordProcessor,
    // Page 1.
    FamilyCases, DepartmentCases, PositionCases, SexChoice, Age, MaidenCaption, MailSend, MailArchive, MailTo,
    Web, Dismiss, DismissalOrder, PhotoView, PhotoTake, Legend,
    // Page 2.
    CopyAddress, CheckRegistration, CheckResidence, OpenBirthCertificate, OpenSignature, ScanBirthCertificate,
    ScanSignature,
    // Page 3.
    DiplomaScan1, DiplomaScan2, DiplomaScan3, DiplomaOpen1, DiplomaOpen2, DiplomaOpen3, MilitaryInformation,
    Form10Choice, Form10Current, Form10Working, Form10,
    // Page 4.
    ExtraAllowances, AllowanceName, UnionChoice, HireConditions, HireOrder, LabourContract, JobDescription,
    ExtraDocuments, ServiceCalculation,
};

// The name of a control on the edit and on the view card (nullptr: that card lacks it),
// its caption where the layout gives one and its picture where it has one: beside the
// caption, or in its place on a button without one.
struct ControlName {
    Control control;
    const char* edit;
    const char* view;
    const char* caption = nullptr;
    shell::Picture picture = nullptr;
};

// Which captions of boxes may wrap where their page is narrower than one line needs: the
// longest that never wraps and the longest that takes two lines at most (a longer one takes
// up to three); and whether a wrapped caption keeps the height of its lines at its least
// width, which its row otherwise may not give it (a page in a tab widget gets no height
// for its width).
struct CaptionWrap {
    int longestOneLine = 26;
    int longestTwoLines = std::numeric_limits<int>::max();
    bool keepsHeight = false;
};

// How the pages set out what stands beside each other: the personal file's buttons per row
// on page 4, and whether what stands beside each other on a wide card stands one under the
// other: page 2's third column under the first two, page 4's pay under the employment,
// page 3's section buttons on a row of their own under Form 10, page 1's photo controls
// and the dismissal's two buttons.
struct PageArrangement {
    int sectionColumns = 5;
    bool groupsUnder = false;
    // Whether page 3's lines given beside another stand beside it or on a row of their own.
    bool pairedRows = true;
};

// How a layout looks beyond its names and its type (the variant's, shell/form_look.h):
// the photo's size on page 1, the card's least size, the photo viewer's size, and where
// its captions wrap on a screen as wide as that least size or wider, and on a narrower one
// (where the card takes the screen's width) on the view and on the edit card.
struct CardLook {
    QSize photo{150, 190};
    QSize least{0, 0};
    QSize viewer{480, 560};
    CaptionWrap captions;
    CaptionWrap narrowView = captions;
    CaptionWrap narrowEdit = captions;
    // Form 10's two options one above the other, where their captions are long.
    bool form10OptionsStacked = false;
    PageArrangement arrangement;
    PageArrangement narrowArrangement = arrangement;

    // Where captions of the card of `mode` wrap on a screen `screenWidth` pixels wide (0:
    // not known).
    const CaptionWrap& captionWrap(int screenWidth, CardMode mode) const
    {
        if (screenWidth <= 0 || screenWidth >= least.width())
            return captions;
        return mode == CardMode::Edit ? narrowEdit : narrowView;
    }
    // How the pages are set out on a screen `screenWidth` pixels wide (0: not known).
    const PageArrangement& pageArrangement(int screenWidth) const
    {
        return screenWidth <= 0 || screenWidth >= least.width() ? arrangement : narrowArrangement;
    }
};

// One layout of the card: the names of its boxes page by page, of its other controls and
// of its section buttons, and its look. A layout that differs from another in a few names
// lists only those and names the other as its `base`; a line of its own for a box, a
// control or a section replaces the base's lines for it.
struct CardLayout {
    const CardLayout* base = nullptr;
    shell::FormVariant variant = shell::FormVariant::Plain;  // the variant its forms are named by
    std::span<const BoxName> pages[4];
    std::span<const ControlName> controls;
    std::span<const Section> sections;
    CardLook look;

    // The line that names the box of `field` of `table` on page `page` (1 to 4) for
    // `mode`, nullptr when the card of that mode lacks the box.
    const BoxName* box(int page, QStringView table, QStringView field, CardMode mode) const;
    // Every line naming a box of page `page` in this layout: its own, then those of its
    // base that it does not replace.
    std::vector<BoxName> lines(int page) const;
    // The name of `control` for `mode`, empty when that card lacks it.
    QString name(Control control, CardMode mode) const;
    // The caption the layout gives `control` for `mode`, `fallback` when it gives none.
    QString caption(Control control, CardMode mode, const QString& fallback) const;
    // The picture the layout gives `control` for `mode`, nullptr when it has none.
    shell::Picture picture(Control control, CardMode mode) const;
    // The section of `table` as the button of this layout's card of `mode` shows it (a
    // line without that card's button is another card's), nullptr when it is none.
    const Section* section(QStringView table, CardMode mode) const;
    // The object name of a form of this layout made from its normal-layout name.
    QString formName(const QString& plainName) const { return shell::variantName(plainName, variant); }
};

// The layout of the card for a form variant: the normal one below 768 pixels of screen
// height, the large one (`kartsoq`, `kartso1q`) from 768 on.
const CardLayout& cardLayout(shell::FormVariant variant);

// The line of `field` of `table` among `names` for `mode` (see CardLayout); `found` tells
// whether `names` speak of the box at all.
const BoxName* findBoxName(std::span<const BoxName> names, QStringView table, QStringView field, CardMode mode,
                           bool* found = nullptr);

}  // namespace card

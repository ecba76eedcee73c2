// Every window of the gallery on the smallest screen of the layout it is made for, with
// every combination of the settings that add controls (the civil-service variant, the
// address lookup, documents for the office suite or for Word): as it opens and at its least
// size no wider than the screen, and short enough for the screen less a title bar of 30
// pixels. The normal layout is for screens below 768 pixels high, whose smallest is
// 800x600; the large one (`q`) from 768, whose smallest is 1024x768; `z` from 1024 pixels,
// 1280x1024. A larger screen also opens the forms of the smaller layouts. A card whose
// pages scroll within it (on a screen smaller than the card) scrolls them down only.
#include "gallery/gallery.h"
#include "gallery/stage.h"
#include "walk_support.h"

#include "documents/engine/document_file.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace {

constexpr int titleBar = 30;

struct Screen {
    const char* name;
    int width;
    int height;
};

constexpr Screen screens[] = {{"800x600", 800, 600}, {"1024x768", 1024, 768}, {"1280x1024", 1280, 1024}};

// The least screen height of the layout a gallery form is made for, by its name: the large
// variants' names end in q (from 768 pixels) or z (from 1024) before what the gallery adds
// after a dash or an underscore; "_large" is the birthday list of a screen from 1024.
int layoutHeight(const std::string& entry)
{
    if (entry.size() > 6 && entry.ends_with("_large"))
        return 1024;
    const std::string form = entry.substr(0, entry.find_first_of("-_"));
    if (form.ends_with('z'))
        return 1024;
    return form.ends_with('q') ? 768 : 0;
}

// Gallery entries that are no window of the program: printed pages as pictures, and the
// register's vacancy grid and the cards' pages 3 and 4 alone at the widths the gallery
// gives them (in the card a page scrolls where the screen is smaller).
bool isWindow(const std::string& entry)
{
    for (const char* piece : {"karsot", "karsot1", "employee_list_report", "vacancy_grid", "kartso-page3",
                              "kartso-page4", "kartso1-page3", "kartso1-page4"})
        if (entry == piece)
            return false;
    return true;
}

// A card's page that scrolls within its tab (where the screen is smaller than the card)
// scrolls down at most: each page as wide as the card holds it, so that nothing on it lies
// past the right edge.
void expectPagesFitTheirWidth(QWidget& form)
{
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("Pageframe1"));
    if (!pages)
        return;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        auto* scroll = qobject_cast<QScrollArea*>(pages->widget(i));
        if (!scroll)
            continue;
        SCOPED_TRACE(pages->tabText(i).toStdString());
        if (QLayout* layout = scroll->widget()->layout())
            layout->activate();
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width()) << "the page's least width";
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "the page scrolls sideways";
    }
}

struct NothingOpened {
    NothingOpened() { documents::engine::setDocumentOpener([](const QString&, int) { return true; }); }
    ~NothingOpened() { documents::engine::setDocumentOpener(nullptr); }
};

class WindowSizes : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(WindowSizes, EveryWindowFitsTheSmallestScreenOfItsLayout)
{
    const Screen& screen = screens[std::get<0>(GetParam())];
    const int switches = std::get<1>(GetParam());
    const NothingOpened nothingOpened;
    gallery::Stage stage;
    ASSERT_TRUE(stage.ready());
    stage.g.v1 = screen.height;
    stage.g.h1 = screen.width;
    stage.g.lalala = switches & 1 ? 1 : 0;
    stage.g.ddtyes = (switches & 2) != 0;
    gallery::samplesOffice() = switches & 4 ? 0 : 1;
    QPointer<QWidget> shown;
    QTimer guard;
    walk::closeStrayWindows(guard, shown);
    int checked = 0;
    for (const gallery::Entry& entry : gallery::entries()) {
        if (!isWindow(entry.name) || layoutHeight(entry.name) > screen.height)
            continue;
        SCOPED_TRACE(entry.name);
        std::unique_ptr<QWidget> form = entry.make(stage.ctx);
        ASSERT_TRUE(form);
        shown = form.get();
        form->show();
        QApplication::processEvents();
        if (!shown) {
            (void)form.release();
            continue;
        }
        if (QLayout* layout = form->layout())
            layout->activate();
        const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
        const QSize room(screen.width, screen.height - titleBar);
        EXPECT_LE(form->width(), room.width()) << "as it opens";
        EXPECT_LE(form->height(), room.height()) << "as it opens";
        EXPECT_LE(least.width(), room.width()) << "at its least size";
        EXPECT_LE(least.height(), room.height()) << "at its least size";
        expectPagesFitTheirWidth(*form);
        ++checked;
        if (auto* d = qobject_cast<QDialog*>(form.get()))
            d->reject();
        if (!shown)
            (void)form.release();
    }
    guard.stop();
    gallery::samplesOffice() = 1;
    EXPECT_GT(checked, 100);
}

std::string settingName(const ::testing::TestParamInfo<std::tuple<int, int>>& info)
{
    const int switches = std::get<1>(info.param);
    std::string name = std::string("screen") + screens[std::get<0>(info.param)].name;
    name += switches & 1 ? "_civilService" : "";
    name += switches & 2 ? "_addressLookup" : "";
    name += switches & 4 ? "_word" : "_officeSuite";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowSizes, ::testing::Combine(::testing::Range(0, 3), ::testing::Range(0, 8)),
                         settingName);

}  // namespace

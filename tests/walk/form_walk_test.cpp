// A keyboard walk of every form of the gallery: each control the Tab key reaches and each
// cell of each grid gets F2, Space and a letter, the grids' Tab and Esc inside a cell too,
// and the form is closed by Esc at the end. Any crash (or sanitizer report, in the
// sanitizer build) fails the form's test, and so does an item view that lost the editor of
// a cell. Questions and forms a key opens are answered by
// the scripted prompter; a window opened past it is closed by the guard.
#include "gallery/gallery.h"
#include "gallery/stage.h"
#include "walk_support.h"

#include "card/card_session.h"
#include "card/section_buttons.h"
#include "data/rows/table_shape.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "documents/engine/document_file.h"
#include "sane_test_backend.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace {

// Links and files a key would open go nowhere.
class NoOpener final : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl&) {}
};

class FormWalk : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stage.ready());
        // A scan button scans from SANE's test backend, never from a scanner of the machine.
        (void)testing_support::SaneTestBackend().available();
        documents::engine::setDocumentOpener([](const QString&, int) { return true; });
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opener, "open");
        walk::closeStrayWindows(guard, form);
    }
    void TearDown() override
    {
        guard.stop();
        documents::engine::setDocumentOpener(nullptr);
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // A key on whatever holds the focus, the form when nothing does.
    void press(int key)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = form;
        if (!target)
            return;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QApplication::processEvents();
    }
    static bool editing(QAbstractItemView& view)
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w->parentWidget() == view.viewport())
                return true;
        return false;
    }
    // A key closed the form ("Выход", "Записать"): it stands again for the rest of the walk.
    void standAgain()
    {
        if (form && !form->isVisible()) {
            form->show();
            QApplication::setActiveWindow(form);
        }
    }

    // The controls the Tab key reaches, in its order.
    std::vector<QPointer<QWidget>> focusChain() const
    {
        std::vector<QPointer<QWidget>> chain;
        QWidget* w = form;
        for (int i = 0; i < 1000; ++i) {
            w = w->nextInFocusChain();
            if (!w || w == form)
                break;
            if (w->window() == form && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled()
                && !w->focusProxy())
                chain.emplace_back(w);
        }
        return chain;
    }

    // Every cell of the first rows: F2, a letter and Tab (into the next cell's editor,
    // which Esc leaves), then Space.
    void walkCells(QAbstractItemView& view)
    {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; form && view.model(); ++column) {
                QAbstractItemModel* model = view.model();
                if (row >= model->rowCount() || column >= model->columnCount())
                    break;
                const QModelIndex cell = model->index(row, column);
                view.setFocus(Qt::TabFocusReason);
                view.setCurrentIndex(cell);
                for (int key : {int(Qt::Key_F2), int(Qt::Key_A), int(Qt::Key_Tab)})
                    press(key);
                if (editing(view))
                    press(Qt::Key_Escape);
                standAgain();
                if (!form || !view.model() || row >= view.model()->rowCount())
                    return;
                view.setFocus(Qt::TabFocusReason);
                view.setCurrentIndex(view.model()->index(row, column));
                press(Qt::Key_Space);
                if (editing(view))
                    press(Qt::Key_Escape);
                standAgain();
            }
        }
    }

    void walk()
    {
        for (const QPointer<QWidget>& control : focusChain()) {
            if (!form)
                return;
            standAgain();
            if (!control || !control->isVisibleTo(form) || !control->isEnabled())
                continue;
            if (auto* view = qobject_cast<QAbstractItemView*>(control.data())) {
                walkCells(*view);
                continue;
            }
            control->setFocus(Qt::TabFocusReason);
            for (int key : {int(Qt::Key_F2), int(Qt::Key_Space), int(Qt::Key_A), int(Qt::Key_Tab)})
                press(key);
        }
        standAgain();
        press(Qt::Key_Escape);
    }

    gallery::Stage stage;
    NoOpener opener;
    QTimer guard;
    QPointer<QWidget> form;
};

TEST_P(FormWalk, EveryControlAndCellTakesTheKeys)
{
    const auto entry = std::find_if(gallery::entries().begin(), gallery::entries().end(),
                                    [this](const gallery::Entry& e) { return std::string(e.name) == GetParam(); });
    ASSERT_NE(entry, gallery::entries().end());
    std::unique_ptr<QWidget> made = entry->make(stage.ctx);
    ASSERT_TRUE(made);
    form = made.get();
    EXPECT_EQ(entry->editsSection, walk::editingSectionForm(form) != nullptr)
        << "a section form that edits is registered with GALLERY_SECTION_FORM, so that the typing walk types into it";
    EXPECT_EQ(entry->editsCardDialog, walk::editingCardDialog(form))
        << "a card dialog that edits is registered with GALLERY_CARD_DIALOG, so that the dialog typing walk types into it";
    const walk::ViewWarnings warnings;
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // A "..." button opens a choice for the box beside it: Tab passes over it, or what is
    // typed after a Tab from the box is lost on the button.
    for (const QPointer<QWidget>& control : focusChain())
        EXPECT_FALSE(walk::dotsButton(control)) << "Tab stops at the button \"...\" " << control->objectName().toStdString();
    walk();
    EXPECT_TRUE(walk::ViewWarnings::said().isEmpty()) << walk::ViewWarnings::said().join(u'\n').toStdString();
    // A form that deleted itself on closing is not deleted again.
    if (!form)
        (void)made.release();
}

// Each section the card opens has its gallery entry as a section form that edits: it is
// looked at, and the keyboard and typing walks drive it (its first new row among them).
TEST(GallerySections, EverySectionOfTheCardHasItsEntry)
{
    gallery::Stage stage;
    ASSERT_TRUE(stage.ready());
    for (const char16_t* table : {u"vade", u"sotrdop"})
        stage.ws.put(data::makeWorkTable(data::declaredTable(table)));
    card::CardSession session(stage.ctx, card::CardMode::Edit);
    for (const card::Section& s : card::sections()) {
        SCOPED_TRACE(s.table);
        const QString name = s.build(session).formName;
        const auto& all = gallery::entries();
        const auto entry =
            std::find_if(all.begin(), all.end(), [&name](const gallery::Entry& e) { return name == QLatin1String(e.name); });
        ASSERT_NE(entry, all.end()) << "no gallery entry " << name.toStdString();
        EXPECT_TRUE(entry->editsSection) << "registered with GALLERY_SECTION_FORM";
    }
}

std::vector<const char*> galleryNames()
{
    std::vector<const char*> names;
    for (const gallery::Entry& e : gallery::entries())
        names.push_back(e.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Gallery, FormWalk, ::testing::ValuesIn(galleryNames()),
                         walk::testName);

}  // namespace

#include "form_walk_test.moc"

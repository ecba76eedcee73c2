/*
 * One small report is sent out in three ways: as HTML, as an on-screen preview and as a PDF. The
 * HTML is checked as a string, the preview by a scripted handler that looks into the dialog while
 * it runs, and the PDF by extracting its text.
 */
#include "ui/report.h"

#include "required_tools.h"
#include "ui/prompter.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ui::Report sample()
{
    ui::Report r;
    r.objectName = QStringLiteral("joursot");
    r.title = QStringLiteral("Список сотрудников");
    r.headerLines = {QStringLiteral("ООО «Ромашка» & Co")};
    r.columns = {{QStringLiteral("№"), 6, true}, {QStringLiteral("Ф.И.О."), 0, false}};
    r.rows = {{QStringLiteral("1"), QStringLiteral("Иванов <Иван>")}, {QStringLiteral("2"), QStringLiteral("Петрова А. А.")}};
    // One flag for each row, in the same order: the second row is the marked one.
    r.marked = {false, true};
    return r;
}

TEST(Report, TextsAreEscapedAndMarkedRowsBold)
{
    const QString html = ui::reportHtml(sample());
    EXPECT_TRUE(html.contains(QStringLiteral("Иванов &lt;Иван&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("«Ромашка» &amp; Co")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Петрова А. А.</b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Иванов")));
}

// The preview opens over the screen with the page at its width, large enough to read.
TEST(Report, PreviewOpensOverTheScreenAtThePagesWidth)
{
    ui::ScriptedPrompter prompter;
    QSize size;
    // Starts at a mode other than the expected one, so a dialog without a preview widget fails the
    // check.
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    prompter.onForm([&](QDialog& d) {
        // Copied inside the handler, so nothing below depends on the dialog still existing after
        // showReport returns.
        size = d.size();
        if (auto* pages = d.findChild<QPrintPreviewWidget*>())
            zoom = pages->zoomMode();
    });
    ui::showReport(prompter, nullptr, sample());
    EXPECT_EQ(prompter.forms, QStringList{QStringLiteral("joursot")});
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitToWidth);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_GE(size.width(), screen.width() * 9 / 10);
    EXPECT_GE(size.height(), screen.height() * 8 / 10);
}

TEST(Report, PdfHoldsTheRussianText)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(ui::saveReportPdf(sample(), pdf));
    SHTATORIA_REQUIRE_TOOL(testing_support::programInstalled(QStringLiteral("pdftotext")), "poppler (pdftotext)");
    QProcess p;
    // The "-" makes pdftotext write to standard output instead of to a file.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Список сотрудников")));
    EXPECT_TRUE(text.contains(QStringLiteral("Петрова А. А.")));
}

}  // namespace

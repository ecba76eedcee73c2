#pragma once

// A list report as the print preview shows it, on a page of its own size: how the gallery
// shows the reports that go to the preview.

#include "ui/report.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

namespace gallery {

class ReportPicture final : public QWidget {
public:
    explicit ReportPicture(const ui::Report& report) : printer_(QPrinter::HighResolution)
    {
        printer_.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer_.setPageMargins(QMarginsF(15, 12, 12, 12), QPageLayout::Millimeter);
        ui::fillDocument(document_, report);
        auto* preview = new QPrintPreviewWidget(&printer_, this);
        connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { document_.print(p); });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(preview);
        resize(1100, 800);
        preview->fitToWidth();
    }

private:
    QPrinter printer_;
    QTextDocument document_;
};

}  // namespace gallery

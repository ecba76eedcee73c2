#pragma once

#include <QDialog>
#include <QString>

class QTimer;

namespace shell {

struct Context;

// `zast`: the splash picture `zastav.jpg` of the program folder, without a title bar,
// centred. It closes itself 2 seconds after it appears, or sooner on a key or a click.
// Without the picture it shows the product name, the version and the maker's address.
class SplashForm final : public QDialog {
public:
    explicit SplashForm(const QString& programFolder, QWidget* parent = nullptr);

    bool showsPicture() const { return picture_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildPicture(const QPixmap& pixmap);
    void buildPlain();

    QTimer* timer_;
    bool picture_ = false;
};

void showSplash(Context& ctx);

}  // namespace shell

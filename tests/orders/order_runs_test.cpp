// Every order the program runs says what its print makes it from, so that the run looks
// for the template before it numbers and journals anything: the runs are read from the
// sources, where each is made, and what each names must be there.

#include "orders/order_run.h"

#include "documents/engine/template_store.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using documents::engine::Format;

// A run cannot be made without what it prints from.
static_assert(!std::is_default_constructible_v<orders::OrderRun>);
static_assert(!std::is_convertible_v<orders::OrderPrintSource, orders::OrderRun>);

QString sourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void expectTemplateOpens(const QString& name)
{
    for (const Format format : {Format::Odf, Format::Ooxml}) {
        QString error;
        EXPECT_TRUE(documents::engine::openTemplate(name, format, &error))
            << "templates/" << name.toStdString() << ": " << error.toStdString();
    }
}

// Each `OrderRun` the sources make names a row of the orders' table (whose template or
// report that table's own test checks) or a template built into the program; a use of the
// type in another shape than the ones read here fails, so that no run goes unread.
TEST(OrderRuns, EveryRunTheProgramMakesNamesItsTemplateOrItsReport)
{
    const QString root = QStringLiteral(SHTATORIA_SOURCE_DIR "/src");
    const QString table = sourceText(root + QStringLiteral("/hr_documents/order_documents.h"));
    ASSERT_FALSE(table.isEmpty());
    // A use of the type up to its statement's end or the body it opens; braces of a
    // value inside are kept.
    static const QRegularExpression use(QStringLiteral(R"(\bOrderRun\b(?:[^;{]|\{[^;{}]*\})*)"));
    static const QRegularExpression made(
        QStringLiteral(R"(^OrderRun\s+\w+\s*\((?:orders::)?(?:printSourceOf\(hr_documents::(\w+)\)|)"
                       R"(OrderPrintSource\{(\w+),[^}]*\})\)$)"));
    // Not a run made: the type itself (declared or defined), a maker's declaration or
    // definition, a run handed on.
    static const QRegularExpression other(QStringLiteral(
        R"(^(?:OrderRun|OrderRun\(OrderPrintSource\b.*|OrderRun\s+\w+\(shell::Context&.*|)"
        R"(OrderRun&\s*run.*|OrderRun\s*\(\*\w+\)\(.*)$)"));
    int runs = 0;
    for (QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        const QString text = sourceText(path);
        for (auto m = use.globalMatch(text); m.hasNext();) {
            const QString found = m.next().captured(0).simplified();
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(path.mid(root.size() + 1), found).toStdString());
            if (other.match(found).hasMatch())
                continue;
            const QRegularExpressionMatch run = made.match(found);
            EXPECT_TRUE(run.hasMatch()) << "an order run this test cannot read";
            if (!run.hasMatch())
                continue;
            ++runs;
            if (!run.captured(1).isEmpty()) {
                EXPECT_TRUE(table.contains(QRegularExpression(
                    QStringLiteral(R"(constexpr\s+OrderRecipe<\w+>\s+%1\s*\{)").arg(run.captured(1)))))
                    << "not a row of the orders' table";
                continue;
            }
            const QRegularExpressionMatch constant =
                QRegularExpression(QStringLiteral(R"re(QString\s+%1\s*=\s*QStringLiteral\("(\w+)"\))re").arg(run.captured(2)))
                    .match(text);
            ASSERT_TRUE(constant.hasMatch()) << "the template's name is not read";
            expectTemplateOpens(constant.captured(1));
        }
    }
    // The hire order and the labour contract, the T-6, the transfer and salary orders, and
    // the award, penalty, trip and second-job orders of their sections.
    EXPECT_GE(runs, 9);
}

}  // namespace

/*
 * Reads a workbook by handing it to a separate reader process and turning what that process prints
 * into sheet rows or a message for the user. readWorkbook() checks that the file exists,
 * runReader() runs the child under a time and an output limit, and decodeReaderAnswer() interprets
 * the collected bytes. A failure at one step ends the read there, so output is decoded only after
 * a normal exit with code 0. Nothing is kept between calls.
 */
#include "register/workbook_reader.h"

#include "register/workbook_columns.h"
#include "register/workbook_reader_answer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace reg {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString notWorkbook(const QString& path)
{
    return QStringLiteral("Файл «%1» не является книгой Excel в формате .xls (Excel 5.0/95 или 97-2003) либо "
                          "поврежден. Сохраните список сотрудников в этом формате и повторите загрузку.")
        .arg(shown(path));
}

// `how` completes the sentence after the colon, so it is a lower-case clause without a final full
// stop. Both texts go in through one arg() call, so a "%1" inside a path is not taken for a
// placeholder.
QString damaged(const QString& path, const QString& how)
{
    return QStringLiteral("Файл «%1» поврежден: %2. Ничего не загружено. Сохраните список сотрудников заново в "
                          "формате Excel 97-2003 (.xls) и повторите загрузку.")
        .arg(shown(path), how);
}

// The reader's answer, or why there is none: what the reader printed is read as it comes,
// so that neither a reader that hangs nor one that floods its output holds the program.
struct Run {
    QByteArray output;
    // Empty means the reader ended normally with code 0; otherwise `output` may be partial and is
    // not to be decoded.
    QString failure;
};

Run runReader(const QString& path, const ReaderProcess& reader)
{
    Run run;
    QProcess process;
    process.setProgram(reader.program);
    process.setArguments({path});
    // With the null device as input, a reader that reads its input gets end of file instead of
    // waiting; its error text is dropped and cannot mix with the answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted()) {
        run.failure = QStringLiteral("Программа чтения книг Excel «%1» не запускается (%2). Переустановите Штаторию.")
                          .arg(shown(reader.program), process.errorString());
        return run;
    }
    const QDeadlineTimer deadline(reader.timeLimitMs);
    for (;;) {
        run.output += process.readAllStandardOutput();
        if (run.output.size() > reader.outputLimit) {
            run.failure = damaged(path, QStringLiteral("при чтении из него получено больше данных, чем может быть в книге"));
            break;
        }
        // Tested before the deadline, so a reader that has already ended is not reported as too
        // slow.
        if (process.state() == QProcess::NotRunning)
            break;
        if (deadline.hasExpired()) {
            // Whole seconds by integer division: a limit of 1500 ms is shown as 1.
            run.failure = damaged(path, QStringLiteral("его чтение не закончилось за %1 с").arg(reader.timeLimitMs / 1000));
            break;
        }
        // Waits for output or for the end, whichever comes first (a reader that closed its
        // output is waited for in short steps).
        if (!process.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 1000))))
            process.waitForFinished(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 100)));
    }
    if (!run.failure.isEmpty()) {
        // Reached only from the two limits, where the child may still be running; it is waited for
        // so that it has ended before `process` is destroyed.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // Takes what arrived between the last read in the loop and the end of the process. The exit
    // status is tested before the code, because the code means nothing after a crash.
    run.output += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit)
        run.failure = damaged(path, QStringLiteral("при его чтении программа чтения книг Excel завершилась аварийно"));
    else if (process.exitCode() != 0)
        run.failure = damaged(path, QStringLiteral("программа чтения книг Excel не смогла его прочитать (код %1)")
                                        .arg(process.exitCode()));
    return run;
}

}  // namespace

ReaderProcess workbookReader()
{
    ReaderProcess reader;
    // The variable overrides the reader beside the program; unset and empty count alike.
    reader.program = qEnvironmentVariable("SHTATORIA_XLS_READER");
    if (reader.program.isEmpty())
        reader.program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("shtatoria-xls-reader"));
    return reader;
}

SheetRead readWorkbook(const QString& path, const ReaderProcess& reader)
{
    SheetRead out;
    // A folder fails this test too, and no process is started for it.
    if (!QFileInfo(path).isFile()) {
        out.error = QStringLiteral("Файл «%1» не найден.").arg(shown(path));
        return out;
    }
    const Run run = runReader(path, reader);
    if (!run.failure.isEmpty()) {
        out.error = run.failure;
        return out;
    }
    const std::optional<ReaderAnswer> answer = decodeReaderAnswer(run.output);
    if (!answer) {
        out.error = damaged(path, QStringLiteral("программа чтения книг Excel вернула то, что не является листом книги"));
        return out;
    }
    using Kind = ReaderAnswer::Kind;
    switch (answer->kind) {
    case Kind::Sheet:
        out.table.rows = answer->rows;
        // The raw bytes are kept beside the decoded rows, for this kind of answer only.
        out.answer = run.output;
        break;
    case Kind::NotWorkbook: out.error = notWorkbook(path); break;
    case Kind::Protected:
        out.error = QStringLiteral("Книга «%1» защищена паролем. Снимите защиту и повторите загрузку.").arg(shown(path));
        break;
    case Kind::EmptySheet:
        out.error = QStringLiteral("Первый лист книги «%1» пуст: на нем нет даже строки заголовков.").arg(shown(path));
        break;
    case Kind::Narrow:
        // `columns` is a count and columnLetter() is given an index from 0: with 3 columns it gets
        // 2. A count of 0 is held at index 0 rather than passing -1.
        out.error = QStringLiteral("На первом листе книги «%1» заполнены только столбцы A-%2, а нужны все столбцы "
                                   "от A до DJ (первая строка - их заголовки).")
                        .arg(shown(path), columnLetter(answer->columns > 0 ? static_cast<int>(answer->columns) - 1 : 0));
        break;
    case Kind::Damaged:
        out.error = damaged(path, QStringLiteral("его записи обрываются или искажены, и прочитать все строки листа "
                                                 "нельзя"));
        break;
    case Kind::UnreadableCell:
        // The answer's row counts from 0, so row 4 is told as 5. The path is put in last, so a "%"
        // sequence in it is not replaced by a later arg().
        out.error = QStringLiteral("Ячейку %1%2 книги «%3» не удалось прочитать: файл поврежден.")
                        .arg(columnLetter(static_cast<int>(answer->column)))
                        .arg(answer->row + 1)
                        .arg(shown(path));
        break;
    }
    return out;
}

}  // namespace reg

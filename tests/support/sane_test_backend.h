#pragma once

// SANE's `test` backend stands in for a scanner: a configuration folder of the test run
// loads it alone. SANE reads the folder's name once per process, so it is set once.

#include "ui/sane_scanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace testing_support {

class SaneTestBackend {
public:
    bool available()
    {
        static QTemporaryDir dir;
        static const bool configured = [] {
            QFile dll(QDir(dir.path()).filePath(QStringLiteral("dll.conf")));
            if (!dll.open(QIODevice::WriteOnly))
                return false;
            dll.write("test\n");
            qputenv("SANE_CONFIG_DIR", dir.path().toLocal8Bit());
            // The backend stays loaded after SANE lets it go, so that what it keeps
            // allocated (its page buffers) is still named when the leak check looks.
            for (const char* path : {"/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", "libsane-test.so.1"})
                if (dlopen(path, RTLD_NOW | RTLD_NODELETE))
                    break;
            return true;
        }();
        ui::SaneScanner scanner;
        return configured && !scanner.devices().empty();
    }
};

}  // namespace testing_support

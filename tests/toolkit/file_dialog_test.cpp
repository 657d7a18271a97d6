// What the file dialogs show and return: types from names alone, never
// from a file's contents, and names in the file system's own bytes.

#include "toolkit/name_only_icons.h"
#include "toolkit/native_file_name.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "toolkit/application.h"

namespace vistel::ui {
namespace {

namespace fs = std::filesystem;

// Each test gets an empty directory of its own, which goes away with everything in it afterwards.
class FileDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_application();
        // mkdtemp writes the name it made over the X's, so it needs a string it may change;
        // afterwards the pattern is the directory's path.
        std::string pattern = (fs::temp_directory_path() / "vistel-dialog-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string m_dir;
};

// Reading a FIFO without a writer waits for ever; the provider is asked in
// a thread of its own so that the test fails instead.
TEST_F(FileDialog, TypesComeFromNamesAndNeverFromContents) {
    const std::string fifo = m_dir + "/waiting.pmi";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string disguised = m_dir + "/shot";
    // The name has no suffix, so only a look at the first bytes could call this a PNG image.
    std::ofstream(disguised, std::ios::binary) << "\x89PNG\r\n\x1a\n" << std::string(64, '\0');
    // A folder whose name ends like a file's: being a folder has to win over the suffix.
    fs::create_directory(m_dir + "/folder.mic");

    // Shared with the thread, because a thread stuck in the FIFO outlives this function and still
    // holds the promise. It is detached for the same reason: joining it would wait for ever too.
    auto asked = std::make_shared<std::promise<QStringList>>();
    std::future<QStringList> types = asked->get_future();
    std::thread([asked, this, fifo, disguised] {
        const NameOnlyIconProvider icons;
        QStringList t;
        for (const std::string& name : {fifo, disguised, m_dir + "/folder.mic"}) {
            const QFileInfo info(QString::fromStdString(name));
            (void)icons.icon(info);
            t << icons.type(info);
        }
        asked->set_value(t);
    }).detach();
    // Has to end the test on a timeout, as get() below would wait without a limit.
    ASSERT_EQ(types.wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "the provider looked into a FIFO";
    const QStringList t = types.get();
    EXPECT_EQ(t[0], QStringLiteral("File"));
    EXPECT_EQ(t[1], QStringLiteral("File")) << "no PNG image by its first bytes";
    EXPECT_EQ(t[2], QStringLiteral("Folder"));
}

TEST_F(FileDialog, NamesThatAreNotUtf8ComeBackAsTheirBytes) {
    // The bytes \376 and \377 occur in no valid UTF-8 text, so a plain conversion to QString and
    // back loses them.
    const std::string folder = m_dir + "/run\376one";
    fs::create_directory(folder);
    const std::string file = folder + "/bad\377name.pmi";
    std::ofstream(file) << "x";
    const struct {
        std::string native;
        const char* what;
    } cases[] = {
        {file, "an existing file"},
        {folder + "/new.pmi", "a new name in a folder that is no UTF-8"},
        {m_dir + "/plain.pmi", "a plain name"},
    };
    for (const auto& c : cases) {
        const QString shown = dialog_file_name(c.native);
        // Both sides are truth values that must differ: Qt's own encoding gives the native name
        // back exactly when it holds neither of the two bytes. For plain.pmi that is true against
        // false, for the others false against true.
        EXPECT_NE(QFile::encodeName(shown).toStdString() == c.native,
                  c.native.find('\377') != std::string::npos ||
                      c.native.find('\376') != std::string::npos)
            << c.what;
        // This way back has to work for every case, also for new.pmi, which was never created.
        EXPECT_EQ(native_file_name(shown), c.native) << c.what;
    }
}

} // namespace
} // namespace vistel::ui

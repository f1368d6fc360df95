// The single-instance lock with real processes: a running copy is seen, a
// killed one does not block the next.
#include "shell/toolkit/SystemServices.h"
#include "tests/QtPrinting.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using toolkit::LockFileInstance;

namespace {

// When this is the only argument, main acts as a lock holder instead of running the tests.
const char* const HoldFlag = "--hold-instance-lock";

// Starts this test program again as a copy that takes the lock and waits.
class Holder {
public:
    // The child gets the same XDG_RUNTIME_DIR as the test, so both processes derive the same lock
    // path. The constructor waits up to 10 seconds for the child's first output.
    explicit Holder(const QString& runtimeDir) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        process_.setProcessEnvironment(env);
        process_.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(HoldFlag)});
        process_.waitForStarted();
        process_.waitForReadyRead(10000); // it says "held" once it has the lock
    }
    // Killing and reaping the child here keeps any holder from outliving its test.
    ~Holder() {
        process_.kill();
        process_.waitForFinished();
    }
    QString said() { return QString::fromLatin1(process_.readAll()).trimmed(); }
    // SIGKILL gives the child no chance to clean up, so its lock file stays behind.
    void killHard() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

class InstanceLock : public ::testing::Test {
protected:
    QTemporaryDir runtime;
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        // The XDG base directory spec expects the runtime directory to be owned by the user with
        // mode 0700, which is why the permissions are set to owner-only.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
};

} // namespace

TEST_F(InstanceLock, ASecondCopyIsSeenWhileTheFirstRuns) {
    Holder first(runtime.path());
    ASSERT_EQ(first.said(), QStringLiteral("held"));
    LockFileInstance second(QStringLiteral("Yarrowmind"));
    EXPECT_TRUE(second.prevInstance());
}

TEST_F(InstanceLock, AKilledCopyDoesNotBlockTheNext) {
    {
        Holder first(runtime.path());
        ASSERT_EQ(first.said(), QStringLiteral("held"));
        first.killHard();
    }
    // The dead holder's lock file still exists, yet the next copy does not see a running instance.
    // The lock therefore rests on more than the file being present.
    EXPECT_TRUE(QFile::exists(LockFileInstance::lockPath(QStringLiteral("Yarrowmind"))));
    LockFileInstance next(QStringLiteral("Yarrowmind"));
    EXPECT_FALSE(next.prevInstance());
}

// When neither directory is usable, prevInstance reports false, so the program starts instead of
// being blocked.
TEST_F(InstanceLock, NoPlaceForALockMeansTheProgramRuns) {
    qputenv("XDG_RUNTIME_DIR", "/proc/no-such-place");
    qputenv("TMPDIR", "/proc/no-such-place");
    LockFileInstance copy(QStringLiteral("Yarrowmind"));
    EXPECT_FALSE(copy.prevInstance());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // In child mode, the process returns 1 if another copy holds the lock. Otherwise it prints
    // "held" and flushes, so the parent's waitForReadyRead sees it, then sleeps until it is
    // killed.
    if (argc == 2 && std::string(argv[1]) == HoldFlag) {
        LockFileInstance lock(QStringLiteral("Yarrowmind"));
        if (lock.prevInstance()) {
            return 1;
        }
        std::printf("held\n");
        std::fflush(stdout);
        for (;;) {
            QThread::sleep(1);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

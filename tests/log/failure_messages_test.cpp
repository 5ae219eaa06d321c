// The words of a failure below the handlers, in a box and on one line.

#include "log/failure_messages.h"

#include <gtest/gtest.h>

namespace hrk {
namespace {

// Pins the exact wording for one failure in both forms: the box breaks the line after the colon
// with \r\n, the one-line form puts a space there. The closing full stop is not part of the reason
// passed in.
TEST(FailureMessages, TheWarningsNameTheFileAndTheReason) {
    const IoResult failure{false, "hrklog.txt", "Permission denied"};
    // The flag picks the verb: true gives "written", false gives "read".
    EXPECT_EQ(IoFailureMessage(failure, true).text,
              "The file \"hrklog.txt\" could not be written:\r\nPermission denied.");
    EXPECT_EQ(IoFailureMessage(failure, false).text,
              "The file \"hrklog.txt\" could not be read:\r\nPermission denied.");
    EXPECT_EQ(DeleteFailureMessage(failure).text,
              "The file \"hrklog.txt\" could not be deleted:\r\nPermission denied.");
    EXPECT_EQ(DeleteFailureMessage(failure).title, "Warning");
    EXPECT_EQ(IoFailureLine(failure, true), "The file \"hrklog.txt\" could not be written: Permission denied.");
}

TEST(FailureMessages, AFolderThatTakesNoNewFileIsNamedAsTheCause) {
    // The fourth field, true here, switches the wording from the file to the folder, and the path
    // is then quoted as the folder's.
    const IoResult saved{false, "/home/me/week", "Permission denied", true};
    EXPECT_EQ(IoFailureMessage(saved, true).text,
              "No file can be made in the folder \"/home/me/week\":\r\nPermission denied.");
    EXPECT_EQ(IoFailureLine(saved, true), "No file can be made in the folder \"/home/me/week\": Permission denied.");
}

}  // namespace
}  // namespace hrk

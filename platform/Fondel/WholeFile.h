#pragma once

#include "Fondel/Singleton.h"

#include <string>
#include <string_view>

namespace Fondel {

/// A file that is written whole or not at all. The text goes into a new file beside the target, which takes the
/// target's name only once every byte has reached the disk; until then, and after any failure, the file of that name
/// stays as it was. A target that is a link is refused, for nothing is written through a link; the new file is made
/// under a name of its own, which nobody else may have made first, and is its writer's alone (mode 0600), whoever owned
/// the file that it replaces and whatever its mode was. A target that is not a plain file, such as a device, cannot be
/// replaced and is written in place. A file that is never committed leaves no trace, and what a writer that was killed
/// left is removed by the next writer of the same file.
class CWholeFile : private CNoncopyable
{
public:
    /// Creates the new file, or fails with the reason. Given the descriptor of a folder that is open, the target is the
    /// entry of that name in it, wherever the folder is by now, and the path serves only to name it.
    explicit CWholeFile(const std::string& path, int folder = -1);
    ~CWholeFile();

    bool IsOpen() const { return m_file >= 0; }
    /// True when the target is no plain file, such as a device, and is written in place.
    bool IsInPlace() const { return m_file >= 0 && m_draft.empty(); }
    /// False from the first failure on.
    bool Write(std::string_view bytes);
    /// Puts the file in place of the target. False when it or anything before it failed.
    [[nodiscard]] bool Commit();

    /// Why the latest operation failed, for instance "No space left on device", or that the target is a link.
    const std::string& GetLastError() const { return m_error; }
    /// After a Commit that put the file in place: the step after that which failed, the sync of the folder that makes
    /// the new name survive a power cut, with its reason; empty when it went through.
    const std::string& GetLaterFailure() const { return m_laterFailure; }

private:
    bool Flush();
    bool Fail();
    bool Refuse(const std::string& reason);
    void Discard();

    std::string m_target;
    std::string m_name;  ///< the target's name in its folder
    int m_folder = -1;   ///< the target's, held so that the draft and its renaming stay in the folder first found
    std::string m_draft; ///< the draft's name in the folder; empty when the target is written in place
    std::string m_buffer;
    int m_file = -1;
    bool m_failed = false;
    std::string m_error;
    std::string m_laterFailure;
};

} // namespace Fondel

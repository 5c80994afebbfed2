#pragma once
// Downloading and installing one pack: the zip name + "_v" + remote version + ".zip" is saved
// into the download folder and installed (songs/pack_install.h). A finished download is judged
// by its own reply and saved file only. The callbacks run as the instance that asked, or, when
// it is gone, as the one handling the reply.
#include "songs/dlc.h"

namespace lf::songs {

// False, with the ok callback run at once, when the pack is installed, current and on disk;
// otherwise the download starts and true is returned (also when it fails at once: the error
// callback then says why).
bool dlc_download(Instance& caller, const Value& descriptor, DlcDownloadOk ok, DlcDownloadError err,
                  DlcDownloadProgress progress);

}  // namespace lf::songs

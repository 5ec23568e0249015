// The message of a printer that cannot be set up for a sheet.
#pragma once

namespace platform {
class MessageBoxes;
}

namespace printing {

// ERRShori (error handling): tells the user that the printer could not be
// set up for the sheet (as a rule a paper it does not offer). The sheet job
// has aborted the job.
void ERRShori(platform::MessageBoxes& messages);

}  // namespace printing

#pragma once

// Journal requests the simulated device answers:
//   G0 0   announce: reply payload uint16, the number of records; the
//          download starts again from the first slot of the table (index 0)
//   G- 0   the next record: reply payload its 44 bytes (recordencoder.h);
//          the cursor moves on and wraps to index 0 after the last slot. An
//          empty journal answers 44 zero bytes.
//   G! 0   clear the journal; reply payload uint16, the records left (0)

#include "commandtable.h"

void addJournalRequests(CommandTable &table);

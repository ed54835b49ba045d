#pragma once

class COMThread;

// Commands 12 (download the journal and write the journal file) and 13 (clear it).
void registerJournalCommands(COMThread &link);

#pragma once

// A device link whose queue a test sees: submit() appends, submitOnce()
// appends unless the command already waits there, and counts every attempt.
// The test takes requests out as the device would answer them.

#include "devicecommands.h"

#include <QList>

struct QueueLink {
    bool up = true;
    QList<int> queue;
    int asked = 0;  // submitOnce() calls, queued or not

    DeviceCommands commands()
    {
        DeviceCommands c;
        c.linkUp = [this] { return up; };
        c.submit = [this](const DeviceRequest &r) { queue.append(r.command); };
        c.submitOnce = [this](const DeviceRequest &r) {
            ++asked;
            if (queue.contains(r.command))
                return false;
            queue.append(r.command);
            return true;
        };
        return c;
    }
};

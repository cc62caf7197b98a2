#pragma once
// Anything that can carry a red dot: the dot asks it again whenever one of its events is posted.
class INotice {
public:
    virtual ~INotice() = default;
    virtual bool NoticeActivate() = 0;
};

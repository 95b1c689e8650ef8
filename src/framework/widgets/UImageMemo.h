#pragma once

// Pictures drawn from a few plain values (a box's state, colours and size):
// a long document's hundreds of check boxes, radio buttons and icons share a
// handful of them, so each is drawn once and then shared (QImage is shared on
// copy). GUI thread only.

#include <QHash>
#include <QImage>

#include <functional>
#include <tuple>

template <typename... Args>
class TImageMemo
{
public:
    explicit TImageMemo(std::function<QImage(Args...)> Draw) : FDraw(std::move(Draw)) {}

    QImage operator()(Args... Values)
    {
        const Key K{Values...};
        if (const auto It = FDrawn.constFind(K); It != FDrawn.cend())
            return *It;
        QImage Image = FDraw(Values...);
        // The values come from a few styles; a bound keeps odd callers from
        // filling memory all the same.
        if (FDrawn.size() >= 512)
            FDrawn.clear();
        FDrawn.insert(K, Image);
        return Image;
    }

private:
    struct Key
    {
        std::tuple<Args...> Values;
        Key(Args... A) : Values(A...) {}
        bool operator==(const Key &Other) const { return Values == Other.Values; }
        friend size_t qHash(const Key &K, size_t Seed = 0) noexcept
        {
            return std::apply([Seed](const auto &...V) { return qHashMulti(Seed, V...); }, K.Values);
        }
    };
    std::function<QImage(Args...)> FDraw;
    QHash<Key, QImage> FDrawn;
};

// A right scoresheet that reads with cin, which stores 0 where a read
// fails: inside the exercise's terms nothing fails.
#include <cstdio>
#include <iostream>

int main()
{
    int kor, eng, mat;
    int S[5];
    float A[5];

    puts(" 점수를 입력하세요~");
    for (int i = 0; i < 5; i++) {
        std::cin >> kor >> eng >> mat;
        S[i] = kor + eng + mat;
        A[i] = S[i] / 3.0f;
    }
    for (int i = 0; i < 5; i++) {
        int rank = 1;
        for (int j = 0; j < 5; j++)
            if (S[i] < S[j])
                rank++;
        printf("번호:%d  합계:%d  평균:%.2f  석차:%d\n", i + 1, S[i], A[i], rank);
    }
    std::cin.get();
    std::cin.get();
    return 0;
}

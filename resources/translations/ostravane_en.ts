<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>KeptWork</name>
    <message>
        <source>the folder for kept work (%1) cannot be written</source>
        <translation>the folder for kept work (%1) cannot be written</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quendril Ostravane编辑器 </source>
        <translation>Quendril Ostravane Editor</translation>
    </message>
    <message>
        <source>制作窗口</source>
        <translation>Item Maker</translation>
    </message>
    <message>
        <source>物品代号:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>物品ID:</source>
        <translation>Item ID:</translation>
    </message>
    <message>
        <source>显示名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>lore可以配合sx/ils的lore识别</source>
        <translation>Lore works with sx/ils lore recognition</translation>
    </message>
    <message>
        <source>[属性]Lore:</source>
        <translation>[Stats]Lore:</translation>
    </message>
    <message>
        <source>Lore介绍信息：</source>
        <translation>Lore text:</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>[选项]Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>无限耐久</source>
        <translation>Breaks</translation>
    </message>
    <message>
        <source>可否修复</source>
        <translation>Fixable</translation>
    </message>
    <message>
        <source>附魔</source>
        <translation>Ench.</translation>
    </message>
    <message>
        <source>附魔属性</source>
        <translation>Enchant</translation>
    </message>
    <message>
        <source>附魔等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>自定义的附魔属性请写&quot;英文&quot;
附魔等级请写&quot;纯数字&quot;</source>
        <translation>Write custom enchantment names in English
Write levels as plain numbers</translation>
    </message>
    <message>
        <source>自定义的附魔属性请写&quot;英文&quot; 附魔等级请写&quot;纯数字&quot;</source>
        <translation>Write custom enchantment names in English. Write levels as plain numbers.</translation>
    </message>
    <message>
        <source>自定义附魔属性</source>
        <translation>Custom ench.</translation>
    </message>
    <message>
        <source>技能</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>物品代号</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>物品ID</source>
        <translation>Item ID</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>添加Lore标识（Lore:）</source>
        <translation>Add Lore: marker</translation>
    </message>
    <message>
        <source>Lore介绍信息</source>
        <translation>Lore text</translation>
    </message>
    <message>
        <source>添加Option标识（Option:）</source>
        <translation>Add Option: marker</translation>
    </message>
    <message>
        <source>不可破坏</source>
        <translation>No</translation>
    </message>
    <message>
        <source>可破坏</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不可修复</source>
        <translation>No</translation>
    </message>
    <message>
        <source>可修复</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>添加Enchantments标识（Enchantments:）</source>
        <translation>Add Enchantments: marker</translation>
    </message>
    <message>
        <source>水下速掘</source>
        <translation>Aqua Affinity</translation>
    </message>
    <message>
        <source>节肢杀手</source>
        <translation>Bane of Arthropods</translation>
    </message>
    <message>
        <source>爆炸保护</source>
        <translation>Blast Protection</translation>
    </message>
    <message>
        <source>绑定诅咒</source>
        <translation>Curse of Binding</translation>
    </message>
    <message>
        <source>消失组织</source>
        <translation>Curse of Vanishing</translation>
    </message>
    <message>
        <source>深海探索者</source>
        <translation>Depth Strider</translation>
    </message>
    <message>
        <source>效率</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>摔落保护</source>
        <translation>Feather Falling</translation>
    </message>
    <message>
        <source>火焰附加</source>
        <translation>Fire Aspect</translation>
    </message>
    <message>
        <source>火焰保护</source>
        <translation>Fire Protection</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>时运</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <source>无限</source>
        <translation>Infinity</translation>
    </message>
    <message>
        <source>击退</source>
        <translation>Knockback</translation>
    </message>
    <message>
        <source>抢夺</source>
        <translation>Looting</translation>
    </message>
    <message>
        <source>海之眷顾</source>
        <translation>Luck of the Sea</translation>
    </message>
    <message>
        <source>诱钓</source>
        <translation>Lure</translation>
    </message>
    <message>
        <source>经验修补</source>
        <translation>Mending</translation>
    </message>
    <message>
        <source>力量</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>弹射物保护</source>
        <translation>Projectile Protection</translation>
    </message>
    <message>
        <source>保护</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>冲击</source>
        <translation>Punch</translation>
    </message>
    <message>
        <source>水下呼吸</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>锋利</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>精准采集</source>
        <translation>Silk Touch</translation>
    </message>
    <message>
        <source>亡灵杀手</source>
        <translation>Smite</translation>
    </message>
    <message>
        <source>耐久</source>
        <translation>Unbreaking</translation>
    </message>
    <message>
        <source>自定义附魔等级</source>
        <translation>Custom enchantment level</translation>
    </message>
    <message>
        <source>添加Skills标识(Skills:）</source>
        <translation>Add Skills: marker</translation>
    </message>
    <message>
        <source>技能组合</source>
        <translation>Skill Builder</translation>
    </message>
    <message>
        <source>技能制作
（在完结版中出）</source>
        <translation>Skill Editor
(in the full version)</translation>
    </message>
    <message>
        <source>技能制作 （在完结版中出）</source>
        <translation>Skill Editor (in the full version)</translation>
    </message>
    <message>
        <source>配置文件输出框</source>
        <translation>Configuration Output</translation>
    </message>
    <message>
        <source>物品预览</source>
        <translation>Item Preview</translation>
    </message>
    <message>
        <source>可以粘贴：0 个物品</source>
        <translation>Ready to paste: 0 items</translation>
    </message>
    <message>
        <source>检查结果：可以粘贴：0 个物品</source>
        <translation>Check result: Ready to paste: 0 items</translation>
    </message>
    <message>
        <source>恢复上次的内容</source>
        <translation>Restore previous text</translation>
    </message>
    <message>
        <source>一键复制</source>
        <translation>Copy All</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>综合目标</source>
        <translation>Compound Targets</translation>
    </message>
    <message>
        <source>这个&quot;综合目标&quot;也不是我不想写，原因是，写会很复杂且用户使用起来效果不是很好不如直接编辑添加

所有我就发下Varnhold贴上的写法</source>
        <translation>It&apos;s not that I don&apos;t want to build &quot;Compound Targets&quot;: it would be complicated to write and awkward to use, and editing the text directly works better.

So here is the syntax as posted on Varnhold.</translation>
    </message>
    <message>
        <source>这个&quot;综合目标&quot;也不是我不想写，原因是，写会很复杂且用户使用起来效果不是很好不如直接编辑添加  所有我就发下Varnhold贴上的写法</source>
        <translation>It&apos;s not that I don&apos;t want to build &quot;Compound Targets&quot;: it would be complicated to write and awkward to use, and editing the text directly works better. So here is the syntax as posted on Varnhold.</translation>
    </message>
    <message>
        <source>目标选择器写法参考图</source>
        <translation>Reference picture: how to write target selectors</translation>
    </message>
    <message>
        <source>目标选择器可以增加额外的条件，格式如下：@PlayersInRadius{r=30;limit=2;sort=NEAREST} 选择半径30格内最近目标，数量上限为2。sort=可以填写：RANDOM 随机，NEAREST 最近，FURTHEST 最远。@EntitiesInRadius{r=10;ignore=players,animals} 选择半径10格内的所有实体，但忽略玩家和动物。@EntitiesInRadius{r=10;target=animals} 虽然是选择半径10格内的所有实体，但target的存在让它只会选择动物。ignore和target可以填写以下目标：animals 动物，creative 创造模式的玩家，creatures 任何活着的生物，flyingmobs 飞行的怪物，monsters 敌对的怪物，NPCs 来自CitizensNPCs插件的NPC，players 玩家，samefaction 相同faction的怪物，spectators 旁观模式的玩家，watermobs 水下的怪物。</source>
        <translation>Target selectors. A selector can take extra conditions, like this: @PlayersInRadius{r=30;limit=2;sort=NEAREST} the nearest targets within 30 blocks, 2 at most. sort= can be RANDOM (at random), NEAREST (nearest first) or FURTHEST (furthest first). @EntitiesInRadius{r=10;ignore=players,animals} all entities within 10 blocks, except players and animals. @EntitiesInRadius{r=10;target=animals} all entities within 10 blocks, but target= keeps only animals. ignore= and target= can name: animals (animals), creative (players in Creative mode), creatures (any living creature), flyingmobs (flying mobs), monsters (hostile mobs), NPCs (NPCs of the CitizensNPCs plugin), players (players), samefaction (mobs of the same faction), spectators (players in Spectator mode), watermobs (mobs under water).</translation>
    </message>
</context>
<context>
    <name>SkillWindow</name>
    <message>
        <source>技能组合</source>
        <translation>Skill Builder</translation>
    </message>
    <message>
        <source>单体目标</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>默认范围</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>值范围</source>
        <translation>With values</translation>
    </message>
    <message>
        <source>选择距离最近的玩家</source>
        <translation>Nearest player</translation>
    </message>
    <message>
        <source>(半径)</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>选择距离最近的玩家 启用</source>
        <translation>Nearest player: enable</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>On</translation>
    </message>
    <message>
        <source>选择距离最近的玩家 完成</source>
        <translation>Nearest player: done</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>群体目标</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>群体目标 默认范围</source>
        <translation>Group target presets</translation>
    </message>
    <message>
        <source>世界范围内所有活着的生物</source>
        <translation>All living entities in the world</translation>
    </message>
    <message>
        <source>世界内所有玩家</source>
        <translation>All players in the world</translation>
    </message>
    <message>
        <source>服务器内所有玩家</source>
        <translation>All players on the server</translation>
    </message>
    <message>
        <source>圆锥范围全部实体:</source>
        <translation>Entities in cone:</translation>
    </message>
    <message>
        <source>角度：</source>
        <translation>Ang:</translation>
    </message>
    <message>
        <source>半径：</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>旋转方向：</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家:</source>
        <translation>Player nearest origin:</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体:</source>
        <translation>Entity nearest origin:</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家:</source>
        <translation>Players near the target:</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 启用</source>
        <translation>Entities in cone: enable</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 角度</source>
        <translation>Entities in cone: angle</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 半径</source>
        <translation>Entities in cone: radius</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 半径完成</source>
        <translation>Entities in cone: radius done</translation>
    </message>
    <message>
        <source>半径完成</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 旋转方向</source>
        <translation>Entities in cone: rotation</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 完成</source>
        <translation>Entities in cone: done</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 启用</source>
        <translation>Player nearest origin: enable</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 半径</source>
        <translation>Player nearest origin: radius</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 完成</source>
        <translation>Player nearest origin: done</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 启用</source>
        <translation>Entity nearest origin: enable</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 半径</source>
        <translation>Entity nearest origin: radius</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 完成</source>
        <translation>Entity nearest origin: done</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 启用</source>
        <translation>Players near the target: enable</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 半径</source>
        <translation>Players near the target: radius</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 完成</source>
        <translation>Players near the target: done</translation>
    </message>
    <message>
        <source>圆锥范围全部实体内每个数值都需要填写！</source>
        <translation>Every cone value must be filled in!</translation>
    </message>
    <message>
        <source>综合目标</source>
        <translation>Compound Targets</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 角度完成</source>
        <translation>Entities in cone: angle done</translation>
    </message>
    <message>
        <source>角度完成</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>目标触发器</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>默认方式</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>触发条件：</source>
        <translation>Condition:</translation>
    </message>
    <message>
        <source>触发条件</source>
        <translation>Trigger condition</translation>
    </message>
    <message>
        <source>值方式</source>
        <translation>With a value</translation>
    </message>
    <message>
        <source>数值：</source>
        <translation>N:</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 启用</source>
        <translation>Run every N Ticks: enable</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 数值</source>
        <translation>Run every N Ticks: value</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 完成</source>
        <translation>Run every N Ticks: done</translation>
    </message>
    <message>
        <source>执行技能名：</source>
        <translation>Skill:</translation>
    </message>
    <message>
        <source>值范围选择标明

如果要使用 “值范围”内的内容，请在文字后方分别选取启用 然后再在编辑框内输入 “数字”
每项（半径,角度，旋转方向）填写好后，必须点完成，不点会失效</source>
        <translation>How “With values” works

To use a row under “With values”, pick On after its text, then type a number in its box.
After filling in each value (radius, angle, rotation) you must pick OK, or it has no effect.</translation>
    </message>
    <message>
        <source>值范围选择标明  如果要使用 “值范围”内的内容，请在文字后方分别选取启用 然后再在编辑框内输入 “数字” 每项（半径,角度，旋转方向）填写好后，必须点完成，不点会失效</source>
        <translation>How “With values” works. To use a row under “With values”, pick On after its text, then type a number in its box. After filling in each value (radius, angle, rotation) you must pick OK, or it has no effect.</translation>
    </message>
    <message>
        <source>目标选择器：</source>
        <translation>Targets:</translation>
    </message>
    <message>
        <source>触发条件类型（可自由编辑）：
触发器后面可以接特定的条件
=10%-90% 0.3 ———— 10%-90%生命值的时候有30%的几率触发
=60% 0.5 ———— 60%生命值的时候有50%的几率触发
&gt;50% 1 ———— 大于50%生命值的时候有100%的几率触发
&lt;30% 0.9 ———— 小于30%生命值的时候有90%的几率触发
</source>
        <translation>Conditions (free to edit) can follow the trigger:
=10%-90% 0.3 — 30% chance at 10%-90% health
=60% 0.5 — 50% chance at 60% health
&gt;50% 1 — 100% chance above 50% health
&lt;30% 0.9 — 90% chance below 30% health</translation>
    </message>
    <message>
        <source>触发条件类型（可自由编辑）： 触发器后面可以接特定的条件 =10%-90% 0.3 ———— 10%-90%生命值的时候有30%的几率触发 =60% 0.5 ———— 60%生命值的时候有50%的几率触发 &gt;50% 1 ———— 大于50%生命值的时候有100%的几率触发 &lt;30% 0.9 ———— 小于30%生命值的时候有90%的几率触发 </source>
        <translation>Conditions (free to edit) can follow the trigger: =10%-90% 0.3 — 30% chance at 10%-90% health. =60% 0.5 — 50% chance at 60% health. &gt;50% 1 — 100% chance above 50% health. &lt;30% 0.9 — 90% chance below 30% health.</translation>
    </message>
    <message>
        <source>目标触发器：</source>
        <translation>Trigger:</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回:</source>
        <translation>Run every N Ticks:</translation>
    </message>
    <message>
        <source>使用方式：
选择一条完整的路径（执行技能名+1条目标选择器+1条目标触发器）
例.
技能名：霹雳斩
目标选择器：单体目标--&gt;选择距离最近的玩家 半径 10 ----&gt;目标触发器 当玩家右键时</source>
        <translation>How to use:
Choose one complete path (skill + 1 target selector + 1 trigger).
E.g. Skill: Thunder Slash
Targets: Single --&gt; Nearest player, radius 10 ----&gt;
Trigger: When the player right-clicks</translation>
    </message>
    <message>
        <source>使用方式： 选择一条完整的路径（执行技能名+1条目标选择器+1条目标触发器） 例. 技能名：霹雳斩 目标选择器：单体目标--&gt;选择距离最近的玩家 半径 10 ----&gt;目标触发器 当玩家右键时</source>
        <translation>How to use: choose one complete path (skill + 1 target selector + 1 trigger). E.g. Skill: Thunder Slash. Targets: Single --&gt; Nearest player, radius 10 ----&gt; Trigger: When the player right-clicks.</translation>
    </message>
    <message>
        <source>执行技能名</source>
        <translation>Skill to run</translation>
    </message>
    <message>
        <source>单体目标 默认范围</source>
        <translation>Single target presets</translation>
    </message>
    <message>
        <source>选择触发者为目标</source>
        <translation>The triggering entity</translation>
    </message>
    <message>
        <source>选择狼的主人</source>
        <translation>The wolf&apos;s owner</translation>
    </message>
    <message>
        <source>选择怪物的主人</source>
        <translation>The mob&apos;s owner</translation>
    </message>
    <message>
        <source>选择怪物骑着的目标</source>
        <translation>The mob&apos;s mount</translation>
    </message>
    <message>
        <source>选择召唤此怪物的目标</source>
        <translation>The mob&apos;s summoner</translation>
    </message>
    <message>
        <source>选择骑着怪物的目标</source>
        <translation>The mob&apos;s rider</translation>
    </message>
    <message>
        <source>选择距离最近的玩家 半径</source>
        <translation>Nearest player: radius</translation>
    </message>
    <message>
        <source>目标触发器 默认方式</source>
        <translation>Trigger presets</translation>
    </message>
    <message>
        <source>当怪物被右键时</source>
        <translation>When the mob is right-clicked</translation>
    </message>
    <message>
        <source>苦力怕爆炸时</source>
        <translation>When a creeper explodes</translation>
    </message>
    <message>
        <source>末影人传送时</source>
        <translation>When an enderman teleports</translation>
    </message>
    <message>
        <source>当怪物射击时</source>
        <translation>When the mob shoots</translation>
    </message>
    <message>
        <source>在攻击时</source>
        <translation>When attacking</translation>
    </message>
    <message>
        <source>在玩家受伤时</source>
        <translation>When the player is hurt</translation>
    </message>
    <message>
        <source>当玩家射出弓箭时</source>
        <translation>When the player shoots a bow</translation>
    </message>
    <message>
        <source>当玩家射箭击中实体时</source>
        <translation>When an arrow hits an entity</translation>
    </message>
    <message>
        <source>当玩家重生或登陆服务器时</source>
        <translation>When respawning or logging in</translation>
    </message>
    <message>
        <source>当玩家消耗物品时(食物，药水)</source>
        <translation>When the player eats or drinks</translation>
    </message>
    <message>
        <source>当玩家使用喷溅型药水时</source>
        <translation>When using a splash potion</translation>
    </message>
    <message>
        <source>当实体死亡时</source>
        <translation>When the entity dies</translation>
    </message>
    <message>
        <source>当玩家左键时</source>
        <translation>When the player left-clicks</translation>
    </message>
    <message>
        <source>当玩家右键时</source>
        <translation>When the player right-clicks</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combine</translation>
    </message>
</context>
<context>
    <name>shell::KeptWork</name>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
</context>
</TS>
